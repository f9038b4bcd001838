// A division's member fields and member step: the footprints of its positions' members, numbered on
// their edges, the set's areas cut down to them, and each position handed the pieces whose edges
// carry its number to build its members from.
#include "model/computation/Teilung.h"

#include "core/SwallowExceptions.h"
#include "geometry/Parameter.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFla.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <utility>

namespace
{
// A footprint that overlaps the previous kept one by this many tolerances or more is dropped.
constexpr double kUeberlappungsToleranzen = 5.0;

// The two members touch or overlap: the gap from a's to b's is below the tolerance.
bool Beruehren(const CTeilungsPosition& a, const CTeilungsPosition& b)
{
    return (b.GetPosition() - b.GetHalbeBreite()) - (a.GetPosition() + a.GetHalbeBreite()) < GeoEps();
}

// Every carrier edge of the footprint carries the position's number.
void Nummeriere(CTraegerFlaeche& fussabdruck, int nNummer)
{
    for (CTraegerKante* pKante : fussabdruck.GetTraegerKanten())
        pKante->SetNummer(nNummer);
}

// The number of a piece of the cut: walking the piece's curves in order, the first carrier edge of
// a curve that carries a number gives the value, which a later curve's replaces; 0 for none.
int GetStueckNummer(const KantenFlaeche& stueck)
{
    int nNummer = 0;
    for (int k = 0; k < stueck.GetSize(); ++k)
    {
        const KantenArray* pKurve = stueck.GetAt(k);
        const auto kurvenNummer = [pKurve]
        {
            for (int j = 0; pKurve && j < pKurve->GetSize(); ++j)
                if (const CSchnittKante* pKante = pKurve->GetAt(j))
                    for (const CObjKante* pQuelle : pKante->GetQuellKanten())
                        if (const auto* pTraeger = dynamic_cast<const CTraegerKante*>(pQuelle);
                            pTraeger && pTraeger->GetNummer().m_Value != 0)
                            return pTraeger->GetNummer().m_Value;
            return 0;
        };
        if (const int n = kurvenNummer())
            nNummer = n;
    }
    return nNummer;
}

// The parts of the areas, less the openings when given, that the footprints cover; none when the
// cut fails, which the computation notes.
void Schneide(KantenFlaechenArray& stuecke, CFlaechenListe& flaechen, CFlaechenListe* pOeffnungen,
              CFlaechenListe& fussabdruecke)
{
    if (flaechen.GetSize() == 0 || fussabdruecke.GetSize() == 0)
        return;
    if (!FlaechenSchnitt(stuecke, &flaechen, pOeffnungen, &fussabdruecke, nullptr, nullptr, nullptr))
    {
        stuecke.RemoveAndDeleteAll();
        VermerkeBerechnungsFehler(_T("CTeilung::BildeFelder"));
    }
}

// The set's areas cut down to the footprints: touching footprints in two cuts, the even ones into
// stuecke1 and the odd ones into stuecke2, so that neighbours do not merge, with the openings left
// on; else in one cut, the openings taken off.
void SchneideFelder(const CGesbeFla& set, const CTraegerArray& fussabdruecke, bool bBeruehrend,
                    KantenFlaechenArray& stuecke1, KantenFlaechenArray& stuecke2)
{
    CFlaechenListe flaechen;
    set.AlsFlaechenListe(flaechen);
    if (bBeruehrend)
    {
        CFlaechenListe ungerade;
        CFlaechenListe gerade;
        for (int i = fussabdruecke.m_nBase; i <= fussabdruecke.GetUpperBound(); ++i)
            ((i - fussabdruecke.m_nBase) % 2 == 0 ? ungerade : gerade).Add(fussabdruecke.GetAt(i));
        Schneide(stuecke1, flaechen, nullptr, gerade);
        Schneide(stuecke2, flaechen, nullptr, ungerade);
        return;
    }
    CFlaechenListe oeffnungen;
    const CRefObjectArray<CTraegerFlaeche>& oeffnungsFlaechen = set.GetOeffnungsFlaechen();
    for (int i = oeffnungsFlaechen.m_nBase; i <= oeffnungsFlaechen.GetUpperBound(); ++i)
        oeffnungen.Add(oeffnungsFlaechen.GetAt(i));
    CFlaechenListe alle;
    fussabdruecke.AlsFlaechenListe(alle);
    Schneide(stuecke1, flaechen, oeffnungen.GetSize() ? &oeffnungen : nullptr, alle);
}
} // namespace

void CTeilung::Berechnen(CGesbeFla& set)
{
    BildeFelder(set, CTeilungsPosition::kLageFrei);
    std::vector<CRefPointer<CTeilungsPosition>> leere;
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos;)
        if (CTeilungsPosition* pPosition = m_Positionen.GetNext(pos); pPosition->IstLeer())
            leere.emplace_back(pPosition);
    for (const CRefPointer<CTeilungsPosition>& pPosition : leere)
        // Dropped: a void position that cannot be deleted stays void; the others must still go.
        SwallowExceptions([&] { CBerechnungsPhasen::Get().LoeschePosition(*pPosition); },
                          _T("CTeilung::Berechnen"));
    MeldeBerechnet();
}

void CTeilung::MeldeBerechnet()
{
    CGesamtBerechnungsDienste::Get().MeldeAenderung(this, CGesamtBerechnungsDienste::kGeaendert);
    m_nMarkiert = 0;
}

BOOL CTeilung::HatBeruehrendePositionen() const
{
    const CTeilungsPosition* pVorige = nullptr;
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos;)
    {
        const CTeilungsPosition* pPosition = m_Positionen.GetNext(pos);
        if (pVorige && Beruehren(*pVorige, *pPosition))
            return TRUE;
        pVorige = pPosition;
    }
    return FALSE;
}

void CTeilung::BildeHolzFlaechen(CTraegerArray& fussabdruecke, std::vector<CTeilungsPosition*>& positionen,
                                 std::vector<CTeilungsPosition*>& sonder, CGesbeFla& set, DWORD dwModusBits)
{
    const CTeilungsPosition* pVorige = nullptr;
    for (POSITION pos = m_Positionen.GetHeadPosition(); pos;)
    {
        CTeilungsPosition* pPosition = m_Positionen.GetNext(pos);
        if (IsZangenTeilung() && (pPosition->GetLage() & dwModusBits) == 0)
            continue;
        // The oblique jack rafters of a dormer's special planes compute themselves on the set.
        if (pPosition->GetHolzArtId() == IDS_KIND_OBLIQUE_JACK_RAFTER)
        {
            sonder.push_back(pPosition);
            continue;
        }
        positionen.push_back(pPosition);
        const CRefPointer<CTraegerFlaeche> pFussabdruck = pPosition->BildeFlaeche(set);
        if (!pFussabdruck)
            continue;
        if (!IsLueckenlos() && pVorige &&
            pPosition->GetPosition() - pPosition->GetHalbeBreite() <=
                pVorige->GetPosition() + pVorige->GetHalbeBreite() - kUeberlappungsToleranzen * GeoEps())
            continue;
        Nummeriere(*pFussabdruck, static_cast<int>(positionen.size()));
        fussabdruecke.Add(pFussabdruck);
        pVorige = pPosition;
    }
}

void CTeilung::BildeFelder(CGesbeFla& set, DWORD dwModusBits)
{
    const bool bBeruehrend = HatBeruehrendePositionen() != FALSE;
    CTraegerArray fussabdruecke;
    std::vector<CTeilungsPosition*> positionen;
    std::vector<CTeilungsPosition*> sonder;
    BildeHolzFlaechen(fussabdruecke, positionen, sonder, set, dwModusBits);
    KantenFlaechenArray stuecke1;
    KantenFlaechenArray stuecke2;
    SchneideFelder(set, fussabdruecke, bBeruehrend, stuecke1, stuecke2);
    VerteileFelder(positionen, set, stuecke1, stuecke2);
    for (CTeilungsPosition* pPosition : sonder)
        pPosition->BerechneHoelzer(set);
}

void CTeilung::VerteileFelder(const std::vector<CTeilungsPosition*>& positionen, CGesbeFla& set,
                              const KantenFlaechenArray& stuecke1, const KantenFlaechenArray& stuecke2)
{
    std::vector<std::pair<int, const KantenFlaeche*>> stuecke;
    for (const KantenFlaechenArray* pStuecke : {&stuecke1, &stuecke2})
        for (int i = 0; i < pStuecke->GetSize(); ++i)
            if (const KantenFlaeche* pStueck = pStuecke->GetAt(i))
                stuecke.emplace_back(GetStueckNummer(*pStueck), pStueck);
    for (std::size_t i = 0; i < positionen.size(); ++i)
    {
        CTraegerArray felder;
        felder.SetBezugsFlaeche(set.GetBezugsFlaeche());
        for (const auto& [nNummer, pStueck] : stuecke)
            if (nNummer == static_cast<int>(i + 1))
                felder.AddAusTeil(*pStueck);
        positionen[i]->BerechneHoelzerAusFeldern(felder, set);
    }
}

void CTeilung::BildeFelderFuerPositionen(std::vector<CTeilungsPosition*>& positionen, CGesbeFla& set)
{
    std::erase(positionen, nullptr);
    for (std::size_t j = 0; j < positionen.size(); ++j)
        for (std::size_t k = j + 1; k < positionen.size(); ++k)
            if (positionen[k]->GetPosition() < positionen[j]->GetPosition())
                std::swap(positionen[j], positionen[k]);
    CTraegerArray fussabdruecke;
    for (std::size_t k = 0; k < positionen.size(); ++k)
        if (const CRefPointer<CTraegerFlaeche> pFussabdruck = positionen[k]->BildeFlaeche(set))
        {
            Nummeriere(*pFussabdruck, static_cast<int>(k + 1));
            fussabdruecke.Add(pFussabdruck);
        }
    bool bBeruehrend = false;
    for (std::size_t k = 1; k < positionen.size() && !bBeruehrend; ++k)
        bBeruehrend = Beruehren(*positionen[k - 1], *positionen[k]);
    KantenFlaechenArray stuecke1;
    KantenFlaechenArray stuecke2;
    SchneideFelder(set, fussabdruecke, bBeruehrend, stuecke1, stuecke2);
    VerteileFelder(positionen, set, stuecke1, stuecke2);
}

CRefPointer<CTraegerFlaeche> CTeilungsPosition::BildeFlaeche(const CTraegerArray& traeger) const
{
    const CTeilung* pTeilung = GetTeilung();
    const double w = GetBreite();
    if (!pTeilung || !pTeilung->GetTraegerFlaeche() || w < GeoEps())
        return nullptr;
    std::vector<CPunkt> punkte;
    for (int i = traeger.m_nBase; i <= traeger.GetUpperBound(); ++i)
        if (const CTraegerFlaeche* pFlaeche = traeger.GetAt(i))
            for (const CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
                punkte.push_back(*pKante->GetAnfangsPunkt());
    CPunkt ecke1;
    CPunkt ecke2;
    if (!pTeilung->GetUmgebungsRechteck(punkte, ecke1, ecke2))
        return nullptr;
    // The strip reaches a member's width beyond the planes across the axis, so that its long
    // edges meet none of theirs.
    const CPunkt& r = pTeilung->GetRichtung();
    CPunkt quer = ecke2 - ecke1 - (pTeilung->GetAchsposition(ecke2) - pTeilung->GetAchsposition(ecke1)) * r;
    quer.SetPosition(FALSE);
    quer.Normiere();
    const CPunkt a = ecke1 + (GetPosition() - w / 2 - pTeilung->GetAchsposition(ecke1)) * r - w * quer;
    const CPunkt b = ecke2 + (GetPosition() + w / 2 - pTeilung->GetAchsposition(ecke2)) * r + w * quer;
    CRefPointer<CTraegerFlaeche> pFussabdruck(new CTraegerFlaeche);
    pTeilung->BildeRechteck(*pFussabdruck, a, b);
    return pFussabdruck->IsLeer() ? nullptr : pFussabdruck;
}
