#pragma once

namespace Kavu::Platform::DI {

// A list of types: a class's direct interfaces (`using Interfaces = List<...>`), an interface's bases
// (`using Bases = List<...>`).
template <class... T>
struct List {};

// The parameter types of a constructor or of a component's Construct, in order (`using Inject = Args<...>`).
template <class... T>
struct Args {};

}  // namespace Kavu::Platform::DI
