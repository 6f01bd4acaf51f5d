#pragma once

#include <memory>
#include <utility>

namespace Kavu::Brask::Gameplay::Spawning::Deactivation {

// Whether a chaser was handed out, and which; read Chaser() only when IsIssued() is true.
template <class TChaser>
class IssueChaserResult {
public:
    IssueChaserResult(bool isIssued, std::shared_ptr<TChaser> chaser)
        : _isIssued(isIssued), _chaser(std::move(chaser)) {}

    bool IsIssued() const { return _isIssued; }
    const std::shared_ptr<TChaser>& Chaser() const { return _chaser; }

private:
    bool _isIssued;
    std::shared_ptr<TChaser> _chaser;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Deactivation
