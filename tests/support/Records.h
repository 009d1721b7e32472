#pragma once

#include "localities/Locality.h"

#include <initializer_list>

// A locality from its texts in field order; fields left out stay empty.
inline TLocality Record(std::initializer_list<const char *> fields)
{
    TLocality locality;
    int field = 0;
    for (const char *text : fields)
        locality[field++] = QString::fromUtf8(text);
    return locality;
}
