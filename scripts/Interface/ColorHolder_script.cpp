// The colours that stand for goods.
#include "scripts/Interface/ColorHolder_script.h"

namespace hearthmere {

REGISTER_COMPONENT(ColorHolder_script);

Color ColorHolder_script::GetColor(const std::string& item) const {
  const building::Record* building = building::Find(item);
  const good::Record* good = good::Find(building ? building->colour : std::string_view(item));
  return good ? good->colour : kWhite;
}

}  // namespace hearthmere
