// The storey's floor part: made and destroyed here, where the floors are complete, with the
// storey's functions that reach into it.
#include "model/groundplan/GeschossBoeden.h"

#include "core/iter/FeldSchleifen.h"
#include "geometry/AffineAbbildung.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/floors/Boden.h"
#include "model/floors/BodenSchichten.h"
#include "model/groundplan/Geschoss.h"

#include <algorithm>

CGeschossBoeden::CGeschossBoeden() = default;

CGeschossBoeden::~CGeschossBoeden() = default;

// Appends to the given array without emptying it and returns the number appended, not the array's
// size. The three flags stand for the kinds in the order of CBoden::Art, so TRUE, FALSE, TRUE
// leaves out the openings.
int CGeschoss::GetBoeden(CRefObjectArray<CBoden>& boeden, BOOL bArt0, BOOL bArt1, BOOL bArt2) const
{
    const BOOL bArten[] = {bArt0, bArt1, bArt2};
    int nAngehaengt = 0;
    VomErsten(m_BodenTeil.m_Boeden,
              [&](CBoden& boden)
              {
                  const int nArt = boden.GetArt();
                  // The range test comes first because a floor can be made with any int as its
                  // kind; one outside 0 to 2 is not listed.
                  if (nArt >= 0 && nArt <= 2 && bArten[nArt])
                  {
                      boeden.Add(&boden);
                      ++nAngehaengt;
                  }
              });
    return nAngehaengt;
}

// The position counts without openings, unlike CBoden::GetNummer. After a joist floor and an
// opening, a massive ceiling has the number 3 but is the second entry here.
int CGeschoss::GetBodenIndex(const CBoden* pBoden) const
{
    CRefObjectArray<CBoden> boeden;
    GetBoeden(boeden, TRUE, FALSE, TRUE);
    return std::max(boeden.Find(pBoden), 0);
}

int CGeschoss::GetAnzahlBoeden() const
{
    CRefObjectArray<CBoden> boeden;
    return GetBoeden(boeden, TRUE, TRUE, TRUE);
}

// The layer set is made at first use, so callers may dereference the result. Code that must not
// create one tests the member itself, as RemoveBoden does.
CBodenschichten* CGeschoss::GetBodenschichten()
{
    if (!m_BodenTeil.m_pBodenschichten)
        m_BodenTeil.m_pBodenschichten = new CBodenschichten(this);
    return m_BodenTeil.m_pBodenschichten;
}

int CGeschoss::AddBoden(CBoden* pBoden)
{
    if (!pBoden)
        return 0;
    pBoden->SetGeschoss(this);
    return m_BodenTeil.m_Boeden.Add(pBoden);
}

int CGeschoss::RemoveBoden(CBoden* pBoden)
{
    // The layer set is emptied before the search, so it loses its layers and build-ups even when
    // the floor is not found. The result is 1 either way.
    if (m_BodenTeil.m_pBodenschichten)
        m_BodenTeil.m_pBodenschichten->Leeren();
    CRefObjectArray<CBoden>& boeden = m_BodenTeil.m_Boeden;
    const int nIndex = boeden.Find(pBoden);
    if (nIndex < boeden.m_nBase)
        return 1;
    // The floor's planes leave the body while the floor is still in the array, since removal may
    // release it.
    if (CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane())
        pKoerper->LeereKennung(pBoden);
    boeden.RemoveAt(nIndex);
    return 1;
}

void CGeschoss::KopiereBoeden(const CGeschoss& quelle)
{
    CBodenschichten* pBodenschichten = GetBodenschichten();
    // The cast selects the assignment of the base class: only the layers are copied, while
    // build-ups, sub-constructions and the storey stay those of this set. The copied floors belong
    // to this storey and start with their recompute mark off.
    if (quelle.m_BodenTeil.m_pBodenschichten)
        static_cast<CSchichten&>(*pBodenschichten) = *quelle.m_BodenTeil.m_pBodenschichten;
    VomErsten(quelle.m_BodenTeil.m_Boeden,
              [this](CBoden& boden) { m_BodenTeil.m_Boeden.Add(new CBoden(boden, this)); });
}

void CGeschoss::EntferneBoeden()
{
    // Each call shortens the array being walked, so the walk goes from the end.
    VomLetzten(m_BodenTeil.m_Boeden, [this](CBoden& boden) { RemoveBoden(&boden); });
}

void CGeschoss::SammleBodenHausseiten(CRefObjectArray<CWand>& waende) const
{
    VomLetzten(m_BodenTeil.m_Boeden, [&](CBoden& boden) { boden.GetHausseiten(waende); });
}

// TRUE means that the wall belonged to a floor of this storey. A floor that loses its last side is
// removed as well, which empties the layer set.
BOOL CGeschoss::EntferneBodenHausseite(CWand* pWand)
{
    auto* pBoden = dynamic_cast<CBoden*>(pWand->GetHausGrund());
    if (!pBoden || pBoden->GetGeschoss() != this)
        return FALSE;
    pBoden->RemoveHausseite(pWand);
    if (pBoden->GetAnzahlHausseiten() == 0)
        RemoveBoden(pBoden);
    return TRUE;
}

void CGeschoss::SetBoedenNeuBerechnen()
{
    VomLetzten(m_BodenTeil.m_Boeden, [](CBoden& boden) { boden.m_bNeuBerechnen = TRUE; });
}

void CGeschoss::TransformiereBoeden(const CAffineAbbildung* pAffin)
{
    VomLetzten(m_BodenTeil.m_Boeden, [&](CBoden& boden) { boden.Transformieren(pAffin); });
}

void CGeschoss::SerializeBodenschichten(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_BodenTeil.m_pBodenschichten;
    else
        ar >> m_BodenTeil.m_pBodenschichten;
}

void CGeschoss::SerializeBodenplattenTraeger(CArchive& ar)
{
    m_BodenTeil.m_BodenplattenTraeger.Serialize(ar);
}

void CGeschoss::SerializeBoeden(CArchive& ar)
{
    m_BodenTeil.m_Boeden.Serialize(ar);
}

// Needed after SerializeBoeden, which itself assigns no storey. EntferneBodenHausseite, for one,
// compares the floor's storey with this one.
void CGeschoss::BindeGeleseneBoeden()
{
    CRefObjectArray<CBoden>& boeden = m_BodenTeil.m_Boeden;
    for (int i = boeden.GetUpperBound(); i >= boeden.m_nBase; --i)
        if (CBoden* pBoden = boeden.GetAt(i))
            pBoden->SetGeschoss(this);
}
