#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/utils/logs/KavuException.h"
#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"
#include "gameplay/spawning/path_items/setup/ItemSetup.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps {

// A trap kind and the spawner key it places.
template <class TKind>
struct TrapKindRow {
    TKind kind{};
    Spawners::Keys::SpawnerKey key = Spawners::Keys::SpawnerKey::None;
};

// The kinds a trap setup takes; any other kind is refused with `unsupported` and the kind as the datum `datum`.
template <class TKind, std::size_t N>
struct TrapKindTable {
    std::array<TrapKindRow<TKind>, N> rows{};
    const char* unsupported = "";
    const char* datum = "";
};

// The one body of the trap setups that take a kind: a setup keeps its own name and type and maps its kind through
// its `static constexpr TrapKindTable Kinds`.
template <class TSetup, class TKind>
class KindTrapSetup : public ItemSetup<Factories::Interactables::InteractableItemParameters> {
public:
    KindTrapSetup(TKind kind, float gap, std::int32_t groundLevel, Timings::Pendulum::PendulumKind pendulumKind)
        : KindTrapSetup(GetKey(kind), gap, groundLevel, pendulumKind) {}

    static ItemKey GetKey(TKind kind) { return ItemKey(Spawners::Keys::SpawnerGroupKey::Trap, GetSpawnerKey(kind)); }

    static Spawners::Keys::SpawnerKey GetSpawnerKey(TKind kind) {
        for (const auto& row : TSetup::Kinds.rows) {
            if (row.kind == kind) {
                return row.key;
            }
        }
        throw Core::Utils::Logs::KavuException(TSetup::Kinds.unsupported).SetData(TSetup::Kinds.datum, kind);
    }

    Factories::Interactables::InteractableItemParameters GetPathItemParameters(float distance) const override {
        return {distance, GroundLevel(), _pendulumKind};
    }

protected:
    KindTrapSetup(ItemKey key, float gap, std::int32_t groundLevel, Timings::Pendulum::PendulumKind pendulumKind)
        : ItemSetup(key, gap, groundLevel), _pendulumKind(pendulumKind) {}

private:
    Timings::Pendulum::PendulumKind _pendulumKind;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Traps
