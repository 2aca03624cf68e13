// Records every message box shown through the message dialog hook while it lives,
// answers each with a set answer, and puts the hook it replaced back at the end.
#pragma once

#include "common/Hooks.h"

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct ShownBox {
  std::u16string text;
  vrn::DialogType type;
  unsigned buttons;
};

class DialogCapture {
public:
  explicit DialogCapture(vrn::DialogResult answer = vrn::DialogResult::OK);
  ~DialogCapture();
  DialogCapture(const DialogCapture&) = delete;
  DialogCapture& operator=(const DialogCapture&) = delete;

  // The texts of the boxes shown so far, as UTF-8.
  std::vector<std::string> texts() const;

  std::vector<ShownBox> boxes;
  vrn::DialogResult answer;
  // Called with each box as it is shown, before it is answered.
  std::function<void(const ShownBox&)> onShow;

private:
  vrn::MessageDialogHook previous_;
};

}  // namespace testsupport
