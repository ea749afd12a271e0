/*
 * Remembers which files failed to save and turns that into messages. take folds each save report
 * into pending_ and returns lines only for changes; the other methods word the current state for
 * the notice, the close dialog and the exit line. All three name one reason, chosen by cause, and
 * give no failure text while nothing is pending.
 */
#include "persistence/save_status.h"

#include <algorithm>

namespace rangedrill {
namespace {

std::string handsText(std::uint64_t hands) {
    return std::to_string(hands) + (hands == 1 ? " answered hand" : " answered hands");
}

std::string filesText(size_t count) {
    return std::to_string(count) + (count == 1 ? " file" : " files");
}

// "a", "a and b", "a, b and c"
std::string namesOf(const std::vector<SaveReport::Failure>& files) {
    std::string text;
    for (size_t i = 0; i < files.size(); ++i) {
        if (i > 0) text += i + 1 == files.size() ? " and " : ", ";
        text += files[i].file;
    }
    return text;
}

}  // namespace

std::vector<std::string> SaveStatus::take(const SaveReport& report) {
    std::vector<std::string> lines;
    for (const std::string& saved : report.saved) {
        auto it = std::find_if(pending_.begin(), pending_.end(),
                               [&](const SaveReport::Failure& f) { return f.file == saved; });
        // A file that was not pending is saved without a word; only a recovery is reported.
        if (it == pending_.end()) continue;
        pending_.erase(it);
        lines.push_back("rangedrill: " + saved + " is saved again");
    }
    for (const SaveReport::Failure& failure : report.failed) {
        auto it = std::find_if(pending_.begin(), pending_.end(), [&](const SaveReport::Failure& f) {
            return f.file == failure.file;
        });
        // The same failure at every save is told once; a new reason is told again.
        if (it != pending_.end() && it->reason == failure.reason) continue;
        if (it != pending_.end()) {
            // The entry is updated in place, so pending_ keeps the order in which files began to
            // fail.
            it->reason = failure.reason;
        } else {
            pending_.push_back(failure);
        }
        lines.push_back("rangedrill: " + failure.file + " could not be saved (" + failure.reason +
                        "); what it holds is kept and saved again at the next save");
    }
    return lines;
}

// Needs at least one pending file, since front() on an empty list is undefined; callers test for
// that first. The front entry serves when all the files are merely waiting.
const SaveReport::Failure& SaveStatus::cause() const {
    for (const SaveReport::Failure& f : pending_) {
        if (f.reason != waitsForHistoryReason) return f;
    }
    return pending_.front();
}

std::string SaveStatus::noticeLine() const {
    if (pending_.empty()) return {};
    const SaveReport::Failure& first = cause();
    std::string text = first.file;
    if (pending_.size() > 1) {
        // The named file need not be the first in the list, but it is always one of them: three
        // pending files read as one name "and 2 more files".
        const size_t more = pending_.size() - 1;
        text += " and " + std::to_string(more) + (more == 1 ? " more file" : " more files");
    }
    text += " could not be saved: " + first.reason +
            ". Nothing is lost yet; saving again at the "
            "next save.";
    return text;
}

CloseDialogText SaveStatus::closeDialog(std::uint64_t unsavedHands) const {
    CloseDialogText text;
    text.title = "Your progress is not saved";
    if (pending_.empty()) return text;
    text.problem = namesOf(pending_) + " could not be saved: " + cause().reason +
                   ". Free some space or fix the folder, then press Retry.";
    text.loss = "Quit without saving loses the changes to " + filesText(pending_.size());
    // Two files and three hands end as "the changes to 2 files and 3 answered hands."; with no
    // unsaved hands the sentence stops after the files.
    text.loss += unsavedHands > 0 ? " and " + handsText(unsavedHands) + "." : ".";
    return text;
}

std::string SaveStatus::lossLine(std::uint64_t unsavedHands) const {
    if (pending_.empty()) return {};
    std::string line =
        "rangedrill: quitting without saving " + namesOf(pending_) + " (" + cause().reason + ")";
    // The verb follows the count: "1 answered hand is lost", "2 answered hands are lost".
    if (unsavedHands > 0)
        line += "; " + handsText(unsavedHands) + (unsavedHands == 1 ? " is" : " are") + " lost";
    return line;
}

}  // namespace rangedrill
