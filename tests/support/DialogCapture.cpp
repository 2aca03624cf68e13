/*
 * Installs a message dialog hook for the capture's lifetime. Each box is recorded, passed to
 * onShow, and then answered with the current value of answer, so changing answer mid-test changes
 * later replies. The destructor puts the previous hook back.
 */
#include "tests/support/DialogCapture.h"

#include "common/Text.h"

#include <utility>

testsupport::DialogCapture::DialogCapture(vrn::DialogResult answerGiven) : answer(answerGiven) {
  previous_ = vrn::setMessageDialogHook(
      [this](std::u16string_view text, vrn::DialogType type, unsigned buttons) {
        boxes.push_back({std::u16string(text), type, buttons});
        if (onShow) onShow(boxes.back());
        return answer;
      });
}

testsupport::DialogCapture::~DialogCapture() { vrn::setMessageDialogHook(std::move(previous_)); }

std::vector<std::string> testsupport::DialogCapture::texts() const {
  std::vector<std::string> result;
  for (const auto& box : boxes) result.push_back(vrn::wideToUtf8(box.text));
  return result;
}
