#pragma once

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Presenters {

// Whether an attack succeeded; part of the attack vocabulary, though nothing produces or reads one yet.
class AttackResult {
public:
    explicit constexpr AttackResult(bool succeeded) : _succeeded(succeeded) {}

    constexpr bool Succeeded() const { return _succeeded; }

    friend constexpr bool operator==(const AttackResult&, const AttackResult&) = default;

private:
    bool _succeeded;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Presenters
