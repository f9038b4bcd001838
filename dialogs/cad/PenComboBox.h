// The owner-drawn lists of the CAD objects' pen and layer page. CPenComboBox: the 67 pens, each its
// name and a sample line. CLayerComboBox: the layers grouped under headings, which cannot be chosen.
#pragma once

#include "platform/ui/Controls.h"

class CPenComboBox : public CComboBox
{
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};

class CLayerComboBox : public CComboBox
{
public:
    static constexpr int kEintraege = 63;
    // A layer number, or a heading as the negative id of its language text.
    static const int kTabelle[kEintraege];

    // The first entry of the layer; -1 when the list does not hold it.
    static int IndexVon(int nLayer);
    static bool IstUeberschrift(int nIndex) { return kTabelle[nIndex] < 0; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};
