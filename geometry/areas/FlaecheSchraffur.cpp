#include "geometry/areas/FlaecheSchraffur.h"

#include "geometry/AffineAbbildung.h"
#include "geometry/HuellQuader.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/areas/Schnittpunkt.h"

#include <memory>

int Schraffiere(const CFlaeche& flaeche, double dWinkel, const CArray<double>& abstaende,
                CRefObjectArray<CObjKante>& ergebnis)
{
    // Lines that do not move on would be cut again and again.
    for (INT_PTR i = 0; i < abstaende.GetSize(); ++i)
        if (!(abstaende[i] > 0.0))
            return static_cast<int>(ergebnis.GetSize());
    if (abstaende.GetSize() == 0)
        return static_cast<int>(ergebnis.GetSize());

    // The area laid flat in its plane's frame, turned so that the hatch runs along y; and back.
    const double h = flaeche.GetHorizontalWinkel(), s = flaeche.GetNeigungswinkel();
    CAffineAbbildung rahmen(h, 0.0, s, nullptr, TRUE);
    CAffineAbbildung drehung(dWinkel, 0.0, 0.0, nullptr, TRUE);
    CAffineAbbildung zurueck(h, 0.0, s, nullptr, FALSE);
    zurueck.Verketten(CAffineAbbildung(dWinkel, 0.0, 0.0, nullptr, FALSE));

    const CRefPointer<CFlaeche> flach(new CFlaeche(new CGeoSet(17, 10)));
    if (!flach->KopiereGeometrie(&flaeche, 0) || !flach->Transformiere(&rahmen, nullptr) ||
        !flach->Transformiere(&drehung, nullptr))
        return static_cast<int>(ergebnis.GetSize());

    const CHuellQuader box(*flach);
    CPunkt p(box.Minimum.x, box.Minimum.y - 1.0, box.Minimum.z);
    CPunkt d(0.0, 1.0, 0.0);
    d.SetPosition(FALSE);
    std::unique_ptr<CSchnittList> liste;
    for (INT_PTR nAbstand = 0;; nAbstand = (nAbstand + 1) % abstaende.GetSize())
    {
        CSchnittList* pListe = liste.release();
        const int nTreffer = flach->SchneideGerade(p, d, &pListe);
        liste.reset(pListe);
        if (nTreffer == 0)
            break;
        for (const CSchnittpunkt* a = liste->GetErster(); a && a->GetNext(); a = a->GetNext()->GetNext())
        {
            CPunkt von = p + a->m_t * d, bis = p + a->GetNext()->m_t * d;
            if (von.AbstandQuadrat(bis) < GeoEps2())
                continue;
            zurueck.Abbilden(von);
            zurueck.Abbilden(bis);
            ergebnis.Add(new CObjKante(von, bis));
        }
        p.x += abstaende[nAbstand];
    }
    return static_cast<int>(ergebnis.GetSize());
}
