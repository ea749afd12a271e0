#pragma once
// What the user must know about the saves: which user files are waiting to be written after a
// failed save and why, the one notice line the window shows while any is, the lines for stderr
// and the log when that changes, and the text of the close dialog. No drawing here.
#include <cstdint>
#include <string>
#include <vector>

#include "persistence/user_data.h"

namespace rangedrill {

// The close dialog's text.
struct CloseDialogText {
    std::string title;    // "Your progress is not saved"
    std::string problem;  // which files, and why
    std::string loss;     // what "Quit without saving" loses
};

class SaveStatus {
  public:
    // Takes one save's report: each file it wrote is no longer pending, each that failed is
    // pending with the report's reason; files the save did not try keep their state. Returns the
    // lines to tell (stderr and the log): a file that begins to fail or fails for a new reason,
    // and one that is saved again.
    std::vector<std::string> take(const SaveReport& report);

    bool pending() const { return !pending_.empty(); }
    const std::vector<SaveReport::Failure>& pendingFiles() const { return pending_; }

    // The notice line, empty when nothing is pending: the file that failed (the first that did
    // not merely wait for another), how many more wait, the reason, and that nothing is lost yet.
    std::string noticeLine() const;
    // The dialog of a close with files pending; `unsavedHands` are the answered hands that
    // history.dat does not hold yet.
    CloseDialogText closeDialog(std::uint64_t unsavedHands) const;
    // The line said on the way out when the program ends with files pending.
    std::string lossLine(std::uint64_t unsavedHands) const;

  private:
    // The failure that explains the others (not one that only waits for history.dat).
    const SaveReport::Failure& cause() const;

    std::vector<SaveReport::Failure> pending_;
};

}  // namespace rangedrill
