#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace Kavu::Platform::UI {

// A segmented progress bar: an integer fill value, one colour and optionally one icon per segment, and two fill
// images (the main fill and the eased one behind it) that content sets before activation. Laying the segments
// out and easing the fill are the widget's own; headless, only the writes are kept, each recorded on the ui
// channel. Segment lists are recorded as runs ("#FF0000FF*20,#00FF00FF*41"), so a 100-segment bar stays one
// short line.
class FillBar : public Engine::Component {
public:
    using SpritePtr = std::shared_ptr<const Sprite>;

    std::int32_t Value() const { return _value; }
    void SetValue(std::int32_t value);

    const std::vector<UI::Color>& SegmentColors() const { return _segmentColors; }
    void SetSegmentColors(std::vector<UI::Color> colors);

    // An empty entry is a segment without an icon.
    const std::vector<SpritePtr>& SegmentIcons() const { return _segmentIcons; }
    void SetSegmentIcons(std::vector<SpritePtr> icons);

    // May be empty.
    const std::shared_ptr<Image>& MainFillImage() const { return _mainFillImage; }
    void SetMainFillImage(std::shared_ptr<Image> image) { _mainFillImage = std::move(image); }
    const std::shared_ptr<Image>& EasedFillImage() const { return _easedFillImage; }
    void SetEasedFillImage(std::shared_ptr<Image> image) { _easedFillImage = std::move(image); }

    void OnDestroy() override;

    // "a*2,b*1": each run of equal neighbours as its text and length.
    static std::string RunsText(const std::vector<std::string>& entries);

private:
    std::int32_t _value = 0;
    std::vector<UI::Color> _segmentColors;
    std::vector<SpritePtr> _segmentIcons;
    std::shared_ptr<Image> _mainFillImage;
    std::shared_ptr<Image> _easedFillImage;
};

}  // namespace Kavu::Platform::UI
