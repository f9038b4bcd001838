// The roof-plane list of the list benches: the sheet on A4 pages at 150 dpi without a window, its
// project the one in the store, and the roof planes of the house in the store that it lists.
#pragma once

#include "app/views/BlattDachliste.h"
#include "core/ScopedInstall.h"
#include "drawings/area/ArbeitsBereich.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "sheets/BlattUmgebung.h"

namespace bank_dachliste
{
constexpr int kDachlistePixelBreite = 1240;
constexpr int kDachlistePixelHoehe = 1754;

// The sheets' project is the one in the store.
class CDachlistenUmgebung : public CBlattUmgebung
{
public:
    CBauvorhaben* GetBauvorhaben(CDocument*) override { return CGrundrissUmgebung::Get().GetBauvorhaben(); }

private:
    CScopedInstall<CBlattUmgebung> m_Install{this};
};

class CBankDachliste : public CBlattDachliste
{
public:
    CBankDachliste()
    {
        SetBlattGroesse(0.21, 0.297);
        SetSeitePixel(kDachlistePixelBreite, kDachlistePixelHoehe);
        SetAnsichtZustand(CPunkt2D(0.105, 0.1485), 1.0, FALSE);
    }
    // Every icon's objects built anew; their count.
    int BaueIcons()
    {
        int nObjekte = 0;
        for (int k = kErsterIconBereich; k < GetBereichAnzahl(); ++k)
            nObjekte += BaueIcon(k);
        return nObjekte;
    }
    int BaueIcon(int k)
    {
        CArbeitsBereich* pBereich = GetBereich(k);
        CArbeitsZeichnung* pIcon = pBereich->GetZeichnung();
        pIcon->GetGOListe().RemoveAll();
        pIcon->BuildGOArray(pBereich);
        return static_cast<int>(pIcon->GetGOListe().GetSize());
    }
    // The next page (the one before from the last): its rows painted, its icons built.
    void BlaettereUm(CDC& dc)
    {
        OnTaste(GetSeite() < GetSeiten() ? kTasteBildAb : kTasteBildAuf);
        GetBereich(kBereichKoerper)->Paint(&dc);
        for (int k = kErsterIconBereich; k < GetBereichAnzahl(); ++k)
            if (GetIconSeite(k) == GetSeite())
                BaueIcon(k);
    }
};

inline CRefObjectArray<CTraegerFlaeche> DachflaechenDesHauses()
{
    CObArray dach;
    if (const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane())
        pKoerper->GetDachFlaechen(dach, TRUE);
    CRefObjectArray<CTraegerFlaeche> flaechen(1);
    for (INT_PTR i = 0; i < dach.GetSize(); ++i)
        flaechen.Add(static_cast<CTraegerFlaeche*>(dach.GetAt(i)));
    return flaechen;
}

} // namespace bank_dachliste
