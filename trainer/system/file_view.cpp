/*
 * Moves a view by handing over its mapping or buffer and leaving the source empty with status
 * CannotOpen, so the bytes are released once, by the view that holds them last.
 */
#include "system/file_view.h"

#include <utility>

namespace rangedrill {

FileView::FileView(FileView&& other) noexcept
    : status_(other.status_),
      data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, false)),
      buffer_(std::move(other.buffer_)) {
    other.status_ = Status::CannotOpen;
}

FileView& FileView::operator=(FileView&& other) noexcept {
    if (this != &other) {
        // Must come first, while the fields still describe the bytes being given up.
        release();
        status_ = std::exchange(other.status_, Status::CannotOpen);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, false);
        buffer_ = std::move(other.buffer_);
    }
    return *this;
}

FileView::~FileView() {
    release();
}

}  // namespace rangedrill
