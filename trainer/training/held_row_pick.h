#pragma once
// Which row of a list a click means, when rows may arrive while the mouse button is down (a hand
// timed out on another table adds a row at the top of the history lists). The list reports the
// rows it shows each frame, by a key that stays with the row's hand; a press takes the row that
// was under the pointer in the frame the user saw (the one before the press), and the release
// gives that row's key back, wherever the row has moved meanwhile.
//
//   pick.press(mouse);            // the frame the button went down, before drawing the rows
//   for each row drawn: pick.shown(key, rowMin, rowMax);
//   if (auto key = pick.release()) ...   // the frame the button came up
//   pick.endFrame();

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace rangedrill {

// A row's hand: its table and its serial among that table's recent hands.
struct RowKey {
    int table = 0;
    std::uint64_t serial = 0;
    bool operator==(const RowKey&) const = default;
};

class HeldRowPick {
  public:
    static constexpr std::size_t kMaxRows = 64;

    // The button went down at (x, y): the row shown there in the last frame, if any, is held.
    void press(float x, float y);
    // A row drawn in this frame over the rectangle (x0, y0) to (x1, y1).
    void shown(const RowKey& key, float x0, float y0, float x1, float y1);
    // The button came up: the held row's key (once), or none.
    std::optional<RowKey> release();
    // The rows shown in this frame become the ones the next press is measured against.
    void endFrame();
    // Forgets the held row and the rows shown (a list that closed).
    void reset();

    std::optional<RowKey> held() const { return held_; }

  private:
    struct Row {
        RowKey key;
        float x0, y0, x1, y1;
    };
    std::array<Row, kMaxRows> last_{};
    std::array<Row, kMaxRows> now_{};
    std::size_t lastCount_ = 0;
    std::size_t nowCount_ = 0;
    std::optional<RowKey> held_;
};

}  // namespace rangedrill
