#pragma once

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Presenters {

// The answer of one details page: a confirmed purchase, or a cancel.
class UpgradeResult {
public:
    explicit UpgradeResult(bool succeeded) : _succeeded(succeeded) {}

    bool Succeeded() const { return _succeeded; }

private:
    bool _succeeded;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Presenters
