// The attribute map of the ISB-CAD export, as far as a new export takes over the previous one's:
// eight colour entries with their used marks and five line-type numbers. The mapper base and the
// map's value computation (pens to line types and colours) come with the data exchange.
#pragma once

#include "platform/base/Types.h"
#include "platform/base/ColorRef.h"

#include <array>

class ISB_Mapper
{
public:
    virtual ~ISB_Mapper() = default;
    // Forgets what was mapped.
    virtual void Reset() {}
};

class ISB_AttributMap : public ISB_Mapper
{
public:
    struct Farbeintrag
    {
        COLORREF Farbe = 0;
        int Benutzt = 0;
    };

    // The mapper part is emptied and no colour is marked used.
    void Reset() override;
    // The colour entries marked used, 0 to 8.
    int GetAnzahlBenutzt() const;
    // Resets this map, then takes the other's colours and line types (not its used marks); the
    // map itself as the other only resets.
    void Kopiere(const ISB_AttributMap& andere);

    std::array<Farbeintrag, 8> Farben;
    std::array<int, 5> Strichtypen{};
};
