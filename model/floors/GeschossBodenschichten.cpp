// The faces of a storey's floor layers, rebuilt from the floors' carrier planes and from the
// floor-plate carriers.
#include "model/groundplan/Geschoss.h"

#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/floors/Boden.h"
#include "model/floors/BodenSchichten.h"
#include "model/floors/Zimmer.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/layers/SchichtTraegerFlaeche.h"

namespace
{
// Faces of this kind take a floor's carrier plane as it lies; those of the next kind are the same
// plane moved against its normal by the ceiling thickness.
constexpr int kArtFlaeche1 = 14;
constexpr int kArtFlaeche0 = 15;

// A face of layer n from the floor's plane, made the given way; null when it cannot be made.
template <class Bilde>
CRefPointer<CSchichtTraegerFlaeche> Schichtflaeche(CSchichten& schichten, int n, CHausGrund* pBoden,
                                                   Bilde bilde)
{
    CRefPointer<CSchichtTraegerFlaeche> pFlaeche(new CSchichtTraegerFlaeche(schichten.GetSchicht(n)));
    pFlaeche->m_pBoden = pBoden;
    // The floor is already set when the callable runs. A failed attempt drops the new face, so
    // callers add nothing to the layer.
    if (!bilde(*pFlaeche))
        return CRefPointer<CSchichtTraegerFlaeche>();
    return pFlaeche;
}

// Layers past the last index kept go from the end; below the first index kept from the front.
void Beschneide(CSchichten& schichten, int nErste, int nLetzte)
{
    while (schichten.GetSize() > 0 && schichten.GetLetzteNr() > nLetzte)
        schichten.RemoveAt(schichten.GetLetzteNr());
    while (schichten.GetSize() > 0 && schichten.GetErsteNr() < nErste)
    {
        // Removing the first layer shifts the rest down by one index; raising the base gives them
        // their numbers back. With layers -1, 0, 1 and nErste = 0, layers 0 and 1 slide to -1 and
        // 0, and the raised base makes them 0 and 1 again.
        schichten.RemoveAt(schichten.GetErsteNr());
        ++schichten.m_nBase;
    }
}
} // namespace

void CGeschoss::AddBodenplattenTraeger(CBodenplatten_Traegerflaeche_Array* pTraeger)
{
    m_BodenTeil.m_BodenplattenTraeger.Add(pTraeger);
}

// Computes the carriers of the marked floors, then rebuilds the layer faces from them. The order
// matters, because the rebuild finds its planes in the body under each floor. Openings are passed
// over, so a marked opening alone triggers no rebuild. The rooms are matched again after a
// rebuild, and also without one when the storey is modified or not in the database. The result is
// 0 in every case.
int CGeschoss::BodenschichtenBerechnen(CTraegerMultiPlane& koerper)
{
    if (!IsInDataBase() || IsModified())
        ZuordnungZuruecksetzen(0, this);
    bool bBerechnet = false;
    const CRefObjectArray<CBoden>& boeden = m_BodenTeil.m_Boeden;
    for (int b = boeden.m_nBase; b <= boeden.GetUpperBound(); ++b)
        if (CBoden* pBoden = boeden.GetAt(b);
            pBoden->m_bNeuBerechnen && pBoden->GetArt() != CBoden::kOeffnung)
        {
            pBoden->TraegerBerechnen(koerper);
            bBerechnet = true;
        }
    GetBodenschichten()->GetSchicht(0);
    if (bBerechnet)
    {
        BodenschichtenNeuAufbauen(koerper);
        ZimmerAktualisieren(*this);
    }
    if (!IsInDataBase() || IsModified())
        ZimmerAktualisieren(*this);
    return 0;
}

// Builds all faces anew, not just those of the recomputed floors, since the faces of every kept
// layer are emptied first. Layer 0 is the ceiling and gets two faces per carrier plane; the plate
// carriers supply the faces of the other layers.
void CGeschoss::BodenschichtenNeuAufbauen(CTraegerMultiPlane& koerper)
{
    CSchichten& schichten = *GetBodenschichten();
    Beschneide(schichten, 0, 1);
    // The faces of an earlier rebuild go first: appended to they would pile up.
    for (int n = schichten.GetErsteNr(); n <= schichten.GetLetzteNr(); ++n)
        for (int nArt : {kArtFlaeche1, kArtFlaeche0})
            schichten.GetSchicht(n)->SetSchichtTraeger(nArt, CRefObjectArray<CSchichtTraegerFlaeche>());
    const double dDecke = GetWandhoehe()->GetDeckenstaerke();
    schichten.SetStaerke(0, dDecke);
    CSchicht& decke = *schichten.GetSchicht(0);
    const CRefObjectArray<CBoden>& boeden = m_BodenTeil.m_Boeden;
    for (int b = boeden.m_nBase; b <= boeden.GetUpperBound(); ++b)
    {
        CBoden* pBoden = boeden.GetAt(b);
        // A floor without carriers in the body has no list; the loop below then does not run.
        const CTraegerPtrArray* pEbenen = koerper.FindKennungsListe(pBoden);
        for (int i = pEbenen ? pEbenen->m_nBase : 0; pEbenen && i <= pEbenen->GetUpperBound(); ++i)
        {
            const CTraegerFlaeche* pEbene = pEbenen->GetAt(i);
            if (!pEbene)
                continue;
            const auto ausEbene = [&](CSchichtTraegerFlaeche& f) { return f.BildeAusObjekt(*pEbene) != 0; };
            if (auto pOben = Schichtflaeche(schichten, 0, pBoden, ausEbene))
                decke.AddSchichtTraeger(kArtFlaeche1, pOben);
            // A second face is made from the same plane instead of reusing the first, because this
            // one is moved: with a ceiling of 0.2 it lies 0.2 against the normal, while the first
            // stays in the plane.
            if (auto pUnten = Schichtflaeche(schichten, 0, pBoden, ausEbene))
            {
                pUnten->VerschiebeNormal(-dDecke);
                decke.AddSchichtTraeger(kArtFlaeche0, pUnten);
            }
        }
    }
    const CRefObjectArray<CBodenplatten_Traegerflaeche_Array>& plattenTraeger =
        m_BodenTeil.m_BodenplattenTraeger;
    // Without plate carriers the layers above 0 are dropped; the first index passed is the current
    // one, so nothing goes from the front.
    if (plattenTraeger.GetSize() == 0)
        Beschneide(schichten, schichten.GetErsteNr(), 0);
    CBoden* pErsterBoden = boeden.GetAt(boeden.GetUpperBound() + 1);
    for (int a = plattenTraeger.m_nBase; a <= plattenTraeger.GetUpperBound(); ++a)
    {
        const CBodenplatten_Traegerflaeche_Array& traeger = *plattenTraeger.GetAt(a);
        schichten.GetSchicht(1);
        for (int i = 1; i <= traeger.GetAnzahl(); ++i)
            for (int m = schichten.GetErsteNr(); m <= schichten.GetLetzteNr(); ++m)
            {
                if (m == 0)
                    continue;
                const double d = traeger.GetDicke(i);
                // The thickness is set before the two positions are read, so that they are those
                // of the layer with this plate. If they came out as 0.05 and 0 for d = 0.05, the
                // offsets below would be 0 and -0.05: one face in the carrier plane, the other a
                // plate thickness against its normal.
                schichten.SetStaerke(m, d);
                const double hu = schichten.GetFlaechenLage(m, true);
                const double hl = schichten.GetFlaechenLage(m, false);
                const auto kopie = [&](CSchichtTraegerFlaeche& f)
                { return f.KopiereGeometrie(traeger.GetFlaeche(i), 0) != 0; };
                for (const auto& [nArt, dVersatz] : {std::pair{kArtFlaeche1, hu - d}, {kArtFlaeche0, hl - d}})
                    if (auto pFlaeche = Schichtflaeche(schichten, m, pErsterBoden, kopie))
                    {
                        pFlaeche->VerschiebeNormal(dVersatz);
                        schichten.GetSchicht(m)->AddSchichtTraeger(nArt, pFlaeche);
                    }
            }
    }
}
