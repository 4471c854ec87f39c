/*
 * Throws the error for an injected object of the wrong type, naming its actual class and the one
 * wanted.
 */
#include "engine/reflect/injection.h"

#include "engine/core/exception.h"
#include "engine/core/format.h"

namespace Tovra {

void ThrowBadInjection(const Entity& object, const std::type_info& wanted) {
    throw InvalidCastException(
        Format("Can't hold {0} as {1}: it is of another class, or only a Ref may hold it",
               FullNameOf(typeid(object)), FullNameOf(wanted)));
}

}  // namespace Tovra
