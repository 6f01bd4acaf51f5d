/*
 * Keeps the values written to a bar and records each new value, colour list or icon list before
 * storing it. Lists become one text per entry, which RunsText then shortens.
 */
#include "platform/ui/FillBar.h"

#include <utility>

#include "platform/ui/UiRecord.h"

namespace Kavu::Platform::UI {

void FillBar::SetValue(std::int32_t value) {
    RecordUi(*this, "SetValue", {{"value", std::to_string(value)}});
    _value = value;
}

void FillBar::SetSegmentColors(std::vector<UI::Color> colors) {
    std::vector<std::string> texts;
    texts.reserve(colors.size());
    for (const auto& color : colors) {
        texts.push_back(color.ToHtml());
    }
    // Must come before the move below, which takes the contents of colors.
    RecordUi(*this, "SetSegmentColors", {{"count", std::to_string(colors.size())}, {"colors", RunsText(texts)}});
    _segmentColors = std::move(colors);
}

void FillBar::SetSegmentIcons(std::vector<SpritePtr> icons) {
    std::vector<std::string> texts;
    texts.reserve(icons.size());
    for (const auto& icon : icons) {
        // A segment without an icon gives an empty text, so five of them in a row are recorded as
        // "*5".
        texts.push_back(icon ? icon->name : std::string());
    }
    RecordUi(*this, "SetSegmentIcons", {{"count", std::to_string(icons.size())}, {"icons", RunsText(texts)}});
    _segmentIcons = std::move(icons);
}

void FillBar::OnDestroy() {
    // Drops the shared references, so a destroyed bar does not keep its images alive.
    _mainFillImage.reset();
    _easedFillImage.reset();
}

std::string FillBar::RunsText(const std::vector<std::string>& entries) {
    std::string text;
    // The index jumps from run to run: for a, a, b the first run ends at 2 and gives "a*2", then
    // "b*1" follows after a comma. An empty list gives an empty text.
    for (std::size_t i = 0; i < entries.size();) {
        std::size_t end = i + 1;
        while (end < entries.size() && entries[end] == entries[i]) {
            ++end;
        }
        if (!text.empty()) {
            text += ',';
        }
        text += entries[i] + "*" + std::to_string(end - i);
        i = end;
    }
    return text;
}

}  // namespace Kavu::Platform::UI
