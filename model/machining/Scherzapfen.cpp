/*
 * Cuts a slot and tenon joint at the heads of two members: the first one joined gets the slot, the
 * other the tenon. ModifyKoerper runs for one member at a time and works the crossing out anew
 * with the partner, trims the head, measures the range the two share and places the cutting planes
 * around its middle. Nothing of this geometry is stored, so the joint follows both members when
 * they change.
 */
#include "model/machining/Scherzapfen.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BlattKreuzung.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <vector>

IMPLEMENT_SERIAL(CScherzapfen, CBlatten, VERSIONABLE_SCHEMA | CScherzapfen::kVersion)

namespace
{
// The snap factor of the cut.
constexpr double kFang = 10.0;

bool IstScherzapfen(const CBaseBearbeitung& bearbeitung)
{
    return dynamic_cast<const CScherzapfen*>(&bearbeitung) != nullptr;
}
} // namespace

CScherzapfen::CScherzapfen(CBearbeitetesHolz& a, CBearbeitetesHolz& b, int nKopfA, int nKopfB)
{
    // Runs before the new joint is in either member, and its test accepts this type only, so other
    // kinds of lap do not match.
    LoescheAltesBlatt(a, b, &IstScherzapfen);
    m_nEckblatt = 1;
    m_nMitVersatz = 0;
    // The order decides the roles: a, joined first, gets the slot and b the tenon.
    AddHolz(a);
    AddHolz(b);
    m_nHolzEnde1 = nKopfA;
    m_nHolzEnde2 = nKopfB;
    AddToDataBase(FALSE);
}

double CScherzapfen::Dicke(double dUeberlappung)
{
    // An overlap of 0.12 gives 0.04 as long as that is not below kMindestDicke, which also holds
    // for a zero overlap.
    return std::max(kMindestDicke, dUeberlappung / 3.0);
}

BOOL CScherzapfen::GetText(CString& text, const CBearbeitetesHolz* pHolz) const
{
    text = LoadLanguageString(IstErstesHolz(pHolz) ? IDS_BEARB_SCHERZAPFEN_SCHLITZ
                                                   : IDS_BEARB_SCHERZAPFEN_ZAPFEN);
    return TRUE;
}

CHolzMultiPlane* CScherzapfen::GetWahlkoerper(const CBearbeitetesHolz*) const
{
    return nullptr;
}

BOOL CScherzapfen::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    CBearbeitetesHolz* pPartner = pHolz ? GetPartner(*pHolz) : nullptr;
    // Both bodies are needed, the partner's too, since the shared range is measured on the two of
    // them.
    if (!pPartner || !pHolz->GetKoerper() || !pPartner->GetKoerper())
        return FALSE;
    BOOL bGeschnitten = FALSE;
    // Dropped: the member keeps the body it had.
    SwallowExceptions(
        [&]
        {
            CBlattKreuzung k = BerechneKreuzung(*pHolz, *pPartner, CEbene(CPunkt(0.0, 0.0, 1.0), 0.0));
            if (!k.bEcken)
                return;
            const int nKopf = GetHolzEnde(pHolz);
            SetzeEndeAufEbene(pHolz, &k.aussen, nKopf);
            double dLo = 0.0, dHi = 0.0;
            if (!blatt_kreuzung::GemeinsamerBereich(*pHolz, *pPartner, k.lap, dLo, dHi))
                return;
            // With a shared range from 0.02 to 0.14, t is 0.04 and m is 0.08, so the cheeks lie at
            // 0.06 and 0.10 and split the range into equal thirds.
            const double t = Dicke(dHi - dLo);
            const double m = (dLo + dHi) / 2.0;
            CEbene e(k.lap);
            e.VerschiebeNormal(m);
            const CPunkt n = e.GetNormale();
            const CPunkt p1 = k.c1 + m * n;
            const CPunkt p2 = k.c2 + m * n;
            const auto verschoben = [&](double d, bool bUmdrehen)
            {
                CEbene ebene(e);
                ebene.VerschiebeNormal(d);
                // Turned only after the shift: d counts along the middle plane's normal, and
                // turning first would move the plane to the other side.
                if (bUmdrehen)
                    ebene.Umdrehen();
                return ebene;
            };
            // The two calls swap the points, so the sides come out facing each other; turning the
            // far one makes both face the same way.
            const CEbene nahe = SeiteZu(p2, k.dB, n, p1);
            CEbene fern = SeiteZu(p1, k.dB, n, p2);
            fern.Umdrehen();
            // The far side lies on the head just cut; the cut would snap a plane that close onto
            // the body's corners and shorten the tenon by the snap distance, so it lies beyond it.
            fern.VerschiebeNormal(kFang * GeoEps());
            const bool bZapfen = !IstErstesHolz(pHolz);
            // The tenon's planes go round it and end with the near side they began with; the slot
            // needs just its two cheeks and the bottom between them. Both use the same cheek
            // planes, turned the opposite way, because one keeps the material that the other
            // removes.
            const std::vector<CEbene> ebenen =
                bZapfen ? std::vector<CEbene>{nahe, verschoben(t / 2.0, false), fern,
                                              verschoben(-t / 2.0, true), nahe}
                        : std::vector<CEbene>{verschoben(t / 2.0, true), nahe, verschoben(-t / 2.0, false)};
            CRefObjectArray<CFlaeche> flaechen =
                FlaechenAufEbenen(ebenen, bZapfen ? kZapfenFlaeche : kGabelFlaeche);
            // Entry 3, counted from 1, is the far plane, the tenon's end. It takes the head's
            // number as its face kind instead of kZapfenFlaeche; a change to the order of the
            // planes must change this index too.
            if (bZapfen)
                static_cast<CHolzFlaeche*>(flaechen.GetAt(3))->SetFlaechenArt(nKopf);
            bGeschnitten = MehrEbenenSchnittHolz(flaechen, pHolz, FALSE, TRUE, kFang);
        },
        "Fehler in CScherzapfen::ModifyKoerper ");
    return bGeschnitten;
}

void CScherzapfen::Serialize(CArchive& ar)
{
    // The joint has no values of its own to store, so only its version word follows the base
    // record.
    CBlatten::Serialize(ar);
    SerializeVersion(ar, kVersion, kVersion);
}
