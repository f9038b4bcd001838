// The carrier planes of a storey's walls: each wall's own planes, then the vertical layer carrier
// planes of its layers, on which the layers' members are distributed.
#include "model/groundplan/Geschoss.h"

#include "core/ProgramExceptions.h"
#include "geometry/ObjPunkt.h"
#include "model/carriers/DachSchnittDienste.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/layers/SchichtTraegerFlaeche.h"

namespace
{
constexpr int kArtFlaeche1 = 14;
constexpr int kArtFlaeche0 = 15;
constexpr int kArtStirn = 16;

using CSchichtTraegerListe = CRefObjectArray<CSchichtTraegerFlaeche>;

// The identifier of a layer's planes of a kind: 0, 1000 or 2000 for the kinds 14, 15 and 16, plus
// the layer's index.
int Kennung(int nArt, int n)
{
    return (nArt - kArtFlaeche1) * 1000 + n;
}

// The rectangle A(zl), B(zl), B(zh), A(zh) as a carrier plane, cut by the roofs; every piece, last
// first, becomes a plane of layer n of the wall. An empty rectangle gives none.
void SchichtTraegerErzeugen(const CPunkt& a, const CPunkt& b, double zl, double zh, CWand& wand, int n,
                            int nArt, CRefObjectArray<CDachKoerper>& dach, CSchichtTraegerListe& ausgabe)
{
    CRefObjectArray<CObjPunkt> ecken(1);
    for (const CPunkt& p :
         {CPunkt(a.x, a.y, zl), CPunkt(b.x, b.y, zl), CPunkt(b.x, b.y, zh), CPunkt(a.x, a.y, zh)})
        ecken.Add(new CObjPunkt(p));
    const CRefPointer<CTraegerFlaeche> pRechteck(new CTraegerFlaeche);
    pRechteck->SetPunkte(ecken);
    if (pRechteck->IsLeer())
        return;
    CRefObjectArray<CTraegerFlaeche> rechteck(1);
    rechteck.Add(pRechteck);
    CRefObjectArray<CTraegerFlaeche> teile(1);
    CDachSchnittDienste::Get().SchneideMitDaechern(dach, rechteck, teile, &wand, FALSE, Kennung(nArt, n));
    CSchicht* pSchicht = wand.GetSchichten()->GetSchicht(n);
    for (int i = teile.GetUpperBound(); i >= teile.m_nBase; --i)
        if (const CTraegerFlaeche* pTeil = teile.GetAt(i))
        {
            const CRefPointer<CSchichtTraegerFlaeche> pFlaeche(new CSchichtTraegerFlaeche(pSchicht));
            if (pFlaeche->BildeAusObjekt(*pTeil))
                ausgabe.Add(pFlaeche);
        }
}

// The layer carrier planes of the wall's layers worked on, handed to each layer: along face 1
// (kind 14) and face 0 (kind 15) from below the layer's offset to the wall's height, in mode 2
// across both ends too (kind 16), up to the layer's second offset above it.
void SchichtTraegerFuerWand(CWand& wand, BOOL bArt2, CRefObjectArray<CDachKoerper>& dach)
{
    const CWandhoehe* pHoehe = wand.GetWandhoehe();
    CHausGrund* pHausGrund = wand.GetHausGrund();
    if (!pHoehe || !pHausGrund)
        ThrowNullPointer();
    const double u = pHoehe->GetUntereHoehe();
    const double h = wand.GetHoehe();
    CSchichten& schichten = *wand.GetSchichten();
    const int nVon = bArt2 ? schichten.GetErsteNr() : 0;
    const int nBis = bArt2 ? schichten.GetLetzteNr() : 0;
    for (int n = nVon; n <= nBis; ++n)
    {
        CSchicht& schicht = *schichten.GetSchicht(n);
        const double t = schicht.m_Wert1;
        const double o = schicht.m_Wert2;
        // A layer is one run: its face 0 from P1 to P2, its face 1 from P3 to P4.
        CPunkt p1, p2, p3, p4;
        pHausGrund->GetSchichtEcken(&wand, n, p1, p2, p3, p4);
        CSchichtTraegerListe flaeche1(1), flaeche0(1), stirn(1);
        SchichtTraegerErzeugen(p3, p4, u - t, u + h, wand, n, kArtFlaeche1, dach, flaeche1);
        SchichtTraegerErzeugen(p1, p2, u - t, u + h, wand, n, kArtFlaeche0, dach, flaeche0);
        if (bArt2)
        {
            SchichtTraegerErzeugen(p1, p3, u - t, u + h + o, wand, n, kArtStirn, dach, stirn);
            SchichtTraegerErzeugen(p2, p4, u - t, u + h + o, wand, n, kArtStirn, dach, stirn);
        }
        schicht.SetSchichtTraeger(kArtFlaeche1, flaeche1);
        schicht.SetSchichtTraeger(kArtFlaeche0, flaeche0);
        schicht.SetSchichtTraeger(kArtStirn, stirn);
    }
}
} // namespace

int CGeschoss::WandTraegerErzeugen(CTraegerMultiPlane& koerper, CRefObjectArray<CDachKoerper>& dach,
                                   BOOL bEntfernen)
{
    // The roof ground's walls carry the roof planes, not layers of their own.
    if (m_bDachgrund)
        return 1;
    CRefObjectArray<CWand> waende;
    GetAlleWaende(waende, FALSE, FALSE);
    for (int i = waende.GetUpperBound(); i >= waende.m_nBase; --i)
        if (CWand* pWand = waende.GetAt(i))
        {
            if (bEntfernen)
                koerper.LeereKennung(pWand);
            else
                pWand->CreateTraegerFlaechen(dach, koerper);
        }
    if (bEntfernen)
        return 1;
    const BOOL bArt2 = IsProjektArt2();
    for (int g = m_HausGruende.m_nBase; g <= m_HausGruende.GetUpperBound(); ++g)
    {
        const CHausGrund& hausGrund = *m_HausGruende.GetAt(g);
        for (int s = 1; s <= hausGrund.GetAnzahlHausseiten(); ++s)
        {
            CWand& seite = *hausGrund.GetHausseite(s);
            seite.MakeDirty();
            SchichtTraegerFuerWand(seite, bArt2, dach);
            CRefObjectArray<CWand> innenwaende;
            seite.SammleInnenWaende(innenwaende);
            for (int i = innenwaende.m_nBase; i <= innenwaende.GetUpperBound(); ++i)
                innenwaende.GetAt(i)->MakeDirty();
            for (int i = innenwaende.m_nBase; i <= innenwaende.GetUpperBound(); ++i)
                SchichtTraegerFuerWand(*innenwaende.GetAt(i), bArt2, dach);
        }
    }
    m_bNeuBerechnen = FALSE;
    return 1;
}
