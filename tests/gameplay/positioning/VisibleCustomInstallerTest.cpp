/*
 * Checks that renderers handed to a custom installer come out of the container as one enumerable,
 * and that a null among them is refused. A small installer type carries the step into the
 * registrar, which writes to a container builder. The first half builds the container and resolves
 * the enumerable; the second half repeats the registration on a fresh builder and expects an
 * exception.
 */
#include "gameplay/positioning/VisibleCustomInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/di/enumerable/IKavuEnumerable.h"
#include "core/di/installers/KavuCustomInstaller.h"
#include "core/di/registrars/KavuInstallerRegistrar.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace DI = Kavu::Platform::DI;
namespace Eng = Kavu::Platform::Engine;
namespace Installers = Kavu::Brask::Core::DI::Installers;
using Kavu::Brask::Gameplay::Positioning::VisibleCustomInstaller;

// Gives the registrar a concrete installer type for this step; the constructors and
// RegisterAndCommit come from the base template.
class VisibleInstaller : public Installers::KavuCustomInstaller<VisibleCustomInstaller> {
public:
    using KavuCustomInstaller::KavuCustomInstaller;
};

using VisibleCustomInstallerTest = Kavu::Testing::EngineFixture;

// The renderers given are the scope's enumerable, the very objects in their order; a missing one is refused.
TEST_F(VisibleCustomInstallerTest, TheRenderersGivenAreTheScopesEnumerableInTheirOrder) {
    const auto item = Engine().CreateScene("Level")->CreateChild("Item");
    const auto body = item->CreateChild("Body")->AddComponent<Eng::Renderer>();
    const auto shadow = item->CreateChild("Shadow")->AddComponent<Eng::Renderer>();
    // Body before shadow is the order the resolved enumerable has to repeat.
    VisibleCustomInstaller step({body, shadow});
    DI::ContainerBuilder builder;
    Kavu::Brask::Core::DI::Registrars::KavuInstallerRegistrar registrar(
        Installers::KavuInstallerParameters(builder, item->Transform()));
    // The step is captured by reference, so it has to outlive the callback.
    registrar.RegisterInstaller<VisibleInstaller>([&step](VisibleInstaller& installer) { installer.RegisterAndCommit(step); });
    const auto container = builder.Build();
    const auto renderers = container->Resolve<Kavu::Brask::Core::DI::Enumerable::IKavuEnumerable<Eng::Renderer>>();
    const std::vector<std::shared_ptr<Eng::Renderer>> resolved(renderers->begin(), renderers->end());
    // Shared pointers compare by address, so equal vectors mean the same renderer objects in the
    // same order, not copies.
    EXPECT_EQ(resolved, (std::vector<std::shared_ptr<Eng::Renderer>>{body, shadow}));
    container->Dispose();

    VisibleCustomInstaller missing({body, nullptr});
    // A separate builder and registrar keep the refused registration apart from the container
    // built above.
    DI::ContainerBuilder other;
    Kavu::Brask::Core::DI::Registrars::KavuInstallerRegistrar refusing(
        Installers::KavuInstallerParameters(other, item->Transform()));
    // The callback registers without ever calling Build, so the null has to be detected during
    // registration.
    Kavu::Testing::ExpectKavuException(
        [&] {
            refusing.RegisterInstaller<VisibleInstaller>(
                [&missing](VisibleInstaller& installer) { installer.RegisterAndCommit(missing); });
        },
        "KavuEnumerable contains null element.", {"Type"});
}

}  // namespace
