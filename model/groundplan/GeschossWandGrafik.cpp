// The walls of a storey in plan: its wall faces at the storey's lower height, hatched on the roof
// ground, or the single wall outlines when there are no faces, with the walls' numbers.
#include "model/groundplan/Geschoss.h"

#include "core/GraphObjArray.h"
#include "geometry/ObjKante.h"
#include "geometry/areas/FlaecheSchraffur.h"
#include "geometry/curves/Kurve.h"
#include "graphics/objects/GOText.h"
#include "model/groundplan/InnenWand.h"
#include "model/groundplan/WandFlaeche.h"
#include "model/groundplan/Wandhoehe.h"
#include "values/numbers/NumberText.h"

namespace
{
constexpr double kSchraffurAbstand = 0.2;
// Three quarters of pi, so the hatching runs at 135 degrees.
constexpr double kSchraffurWinkel = 0.75 * 3.14159265358979323846;
constexpr WORD kSchraffurStift = 6;
constexpr WORD kSchraffurLayer = 17;
// Text size 1 (3.5 mm on the sheet), anchored at its middle.
constexpr int kTextGroesse = 1;
constexpr int kTextAnker = 0;

// " n", with a point after 6 and 9 so that they cannot be read upside down as each other.
CString Wandnummer(int nNummer)
{
    CString text = IntToText(nNummer);
    if (nNummer == 6 || nNummer == 9)
        text += ".";
    return text;
}

// Places the number halfway between a and b and turns it into the direction from a to b: a = (0,
// 0) and b = (4, 0) give the place (2, 0) and the angle 0, while swapped ends turn the text by 180
// degrees.
void Beschrifte(CGraphObjArray& ausgabe, int nNummer, const CPunkt& a, const CPunkt& b)
{
    const CPunkt mitte = 0.5 * (a + b);
    const CPunkt richtung = b - a;
    ausgabe.Add(CRefPointer<CGraphObj>(
        new CGOText(nullptr, Wandnummer(nNummer), mitte, richtung.GetWinkelXY(), kTextGroesse, kTextAnker)));
}

// Passes the face to the global hatching routine and gives the lines it returns their pen and
// layer before they go to ausgabe.
void Schraffiere(const CWandFlaeche& flaeche, CGraphObjArray& ausgabe)
{
    CArray<double> abstaende;
    abstaende.Add(kSchraffurAbstand);
    CRefObjectArray<CObjKante> linien;
    ::Schraffiere(flaeche, kSchraffurWinkel, abstaende, linien);
    for (int i = linien.m_nBase; i <= linien.GetUpperBound(); ++i)
    {
        CObjKante* pLinie = linien.GetAt(i);
        pLinie->SetStift(kSchraffurStift);
        pLinie->SetLayer(kSchraffurLayer);
        ausgabe.Add(pLinie);
    }
}
} // namespace

int CGeschoss::WandGrafikErzeugen(CGraphObjArray& ausgabe, BOOL bNummern)
{
    // Remembered because ausgabe may already hold objects; the result counts what this call added.
    const INT_PTR nVorher = ausgabe.GetSize();
    const double dUntereHoehe = GetWandhoehe() ? GetWandhoehe()->GetUntereHoehe() : 0.0;
    CWandFlaechenListe& flaechen = GetWandFlaechen(kMitInnenwaenden);
    for (int f = 1; f <= flaechen.GetUpperBound(); ++f)
    {
        CWandFlaeche* pFlaeche = flaechen.GetAt(f);
        const CKurve* pAussen = pFlaeche->GetAussenKurve();
        // Without edges or an outer curve there is no first edge to take the present height from.
        if (pFlaeche->GetAnzahlKanten() == 0 || !pAussen)
            continue;
        const CPunkt* pStart = pAussen->GetKante(1)->GetAnfangsPunkt(pAussen);
        // The shift is the difference to the height at which the outer curve starts now, so a face
        // already at the lower height moves by 0. With a lower height of 2.5 and a start at 0.5 it
        // moves up by 2.0.
        pFlaeche->Verschiebe(CPunkt(0.0, 0.0, dUntereHoehe - pStart->z));

        // The faces to mark stand at the front of the list: with m_nOffeneKetten at 2 they are
        // faces 1 and 2.
        if (f <= m_nOffeneKetten)
            pFlaeche->Markiere();
        pFlaeche->SammleGrafik(ausgabe);
        if (m_bDachgrund)
            Schraffiere(*pFlaeche, ausgabe);
        if (!bNummern)
            continue;
        for (int j = 1; j <= pAussen->GetAnzahlKanten(); ++j)
        {
            // An edge of another kind gives null here and stays without a number.
            const auto* pKante = dynamic_cast<const CWandKante*>(pAussen->GetKante(j));
            if (pKante && pKante->LiegtAufAussenseite())
                Beschrifte(ausgabe, pKante->GetErsteWand()->GetNummer(), *pKante->GetAnfangsPunkt(),
                           *pKante->GetEndPunkt());
        }
    }
    if (flaechen.GetSize() == 0)
    {
        CRefObjectArray<CWand> waende;
        GetAlleWaende(waende, FALSE, FALSE);
        for (int i = 1; i <= waende.GetUpperBound(); ++i)
        {
            CWand* pWand = waende.GetAt(i);
            const CPunkt a = pWand->GetA();
            const CPunkt b = pWand->GetB();
            const CPunkt c = pWand->GetC();
            const CPunkt d = pWand->GetD();
            // The corners go round as c, d, b, a and back to c; taken as a, b, c, d, two of the
            // lines would run diagonally across the wall.
            for (const auto& [p, q] : {std::pair{c, d}, {d, b}, {b, a}, {a, c}})
                ausgabe.AddKante(pWand, p, q);
            Beschrifte(ausgabe, pWand->GetNummer(), a, b);
        }
    }
    if (bNummern)
        for (int i = 1; i <= m_Innenwandliste.GetUpperBound(); ++i)
        {
            CInnenWand* pInnen = m_Innenwandliste.GetAt(i);
            Beschrifte(ausgabe, pInnen->GetNummer(), pInnen->GetA(), pInnen->GetB());
        }
    return static_cast<int>(ausgabe.GetSize() - nVorher);
}
