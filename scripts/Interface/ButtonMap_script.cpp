// A way through a menu by the names of its buttons.
#include "scripts/Interface/ButtonMap_script.h"

#include "scripts/Interface/Button_script.h"
#include "scripts/Interface/Menu_script.h"

namespace hearthmere {

REGISTER_COMPONENT(ButtonMap_script);

void ButtonMap_script::Configure(Fields& fields) { fields.Read("DownList", DownList); }

void ButtonMap_script::SelectZero() {
  const Object& menu = *MenuScript->OpenMenu;
  DownIndex = 0;
  // Needs an open menu that has a ButtonMap_script with at least one entry. The name comes from
  // that menu's list, while DownIndex and CurrentButton are set on this object.
  CurrentButton = menu.Child(menu.Get<ButtonMap_script>()->DownList.front()).Get<Button_script>();
  HighlightCurrentButton();
}

void ButtonMap_script::MoveDown() {
  if (CurrentButton) CurrentButton->Unhighlight();
  // From the initial -1 the first step gives 0; with three entries, 2 wraps to 0. The test for an
  // empty list avoids a remainder by zero.
  if (!DownList.empty()) DownIndex = (DownIndex + 1) % DownList.Count();
}

void ButtonMap_script::HighlightCurrentButton() {
  if (CurrentButton) CurrentButton->Highlight();
}

}  // namespace hearthmere
