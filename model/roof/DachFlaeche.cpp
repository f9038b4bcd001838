/*
 * Sorts the faces of a roof body by the slope of their normal and the planes in their identity,
 * and passes that identity on. The tests for sloped, horizontal and vertical faces rest on
 * Steigung, which gives |n.z|; the identity then settles what the slope alone cannot. DataTransfer
 * gathers the identities of the faces a new outline came from, so it has to run before tests that
 * read them. AnTraegerUebergeben hands the intersection planes among them to a carrier solid.
 */
#include "model/roof/DachFlaeche.h"

#include "core/VersionWord.h"
#include "geometry/Parameter.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "model/roof/MittlungsEbene.h"
#include "model/settings/AllgemeineEinstellungen.h"
#include "model/settings/SettingFunctions.h"

#include <cmath>

TAM_IMPLEMENT_KOERPER(CDachFlaeche, CTFlaeche<CObjKante>, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kDachFlaecheVersion = 2;
// The area that the settings give when none are installed.
constexpr double kMinimalinhaltStandard = 0.0625;
} // namespace

CFlaeche* CDachFlaeche::CreateFlaeche(CGeoSet* pSet)
{
    CGeoSet* pZiel = pSet ? pSet : GetGeoSet();
    if (!dynamic_cast<CTGeoSet<CObjKante>*>(pZiel))
        return nullptr;
    return new CDachFlaeche(pZiel);
}

double CDachFlaeche::GetMinimalinhalt()
{
    const CAllgemeineEinstellungen* pEinstellungen = GetEinstellungen<CAllgemeineEinstellungen>();
    return pEinstellungen ? pEinstellungen->m_Minimalinhalt : kMinimalinhaltStandard;
}

int CDachFlaeche::IstOhneKanten() const
{
    const CKurve* pAussen = GetAussenKurve();
    return pAussen && pAussen->GetAnzahlKanten() == 0;
}

int CDachFlaeche::GetTraufMarke() const
{
    if (GetEbene() == nullptr || std::fabs(GetNormale()->z) >= GeoEps2() || IstOhneKanten())
        return 0;
    return m_Kennung.IstSenkrecht();
}

int CDachFlaeche::GetGaupenSeite(const CGaupe& gaupe) const
{
    for (const int nSeite : {3, 1, 4, 2})
        if (m_Kennung.GehoertZuSeite(nSeite, &gaupe))
            return nSeite;
    return 0;
}

CObjKante* CDachFlaeche::FindeNachbarKante(const CPunkt& punkt, const CPunkt& lage) const
{
    // A squared distance against the squared tolerance; a missing point matches nothing.
    const auto gleich = [](const CPunkt* pA, const CPunkt& b)
    { return pA && (*pA - b).BetragQuadrat() < GeoEps2(); };
    for (int k = 0; k < GetAnzahlKurven(); ++k)
    {
        const CKurve& kurve = *GetKurve(k);
        const int n = kurve.GetAnzahlKanten();
        // Edge numbers start at 1 and wrap round: with 4 edges the one after 4 is 4 % 4 + 1 = 1,
        // and the one before 1 is (1 + 4 - 2) % 4 + 1 = 4.
        for (int i = 1; i <= n; ++i)
        {
            const CObjKante* pKante = kurve.GetKante(i, TRUE);
            // Read along the curve: running to the position, the next edge meets it; running from
            // it, the one before.
            if (gleich(pKante->GetAnfangsPunkt(&kurve), punkt) && gleich(pKante->GetEndPunkt(&kurve), lage))
                return kurve.GetKante(i % n + 1, TRUE);
            if (gleich(pKante->GetEndPunkt(&kurve), punkt) && gleich(pKante->GetAnfangsPunkt(&kurve), lage))
                return kurve.GetKante((i + n - 2) % n + 1, TRUE);
        }
    }
    return nullptr;
}

double CDachFlaeche::Steigung() const
{
    // -1 lies below the range of |n.z|, so a face without edges fails the tests that ask for 0 or
    // more.
    return IstOhneKanten() ? -1.0 : std::fabs(GetNormale()->z);
}

int CDachFlaeche::IstDachFlaeche() const
{
    const double z = Steigung();
    // 1 - |n.z| grows with the square of the tilt, hence the squared tolerance there: a tilt of
    // 0.01 radians gives about 0.00005.
    return z >= GeoEps() && std::fabs(1.0 - z) >= GeoEps2() && !m_Kennung.HatMarkierteEbene();
}

int CDachFlaeche::IstTraegerFlaeche() const
{
    // The area has to exceed the minimum: at a minimum of 0.0625 a face of exactly that area does
    // not count.
    return IstDachFlaeche() && GetInhalt() > GetMinimalinhalt();
}

int CDachFlaeche::IstSenkrechteFlaeche() const
{
    const double z = Steigung();
    return z >= 0.0 && z < GeoEps2() && m_Kennung.IstSenkrecht();
}

int CDachFlaeche::IstWaagrechteFlaeche() const
{
    const double z = Steigung();
    return z >= 0.0 && std::fabs(1.0 - z) < GeoEps2();
}

int CDachFlaeche::IstBodenFlaeche() const
{
    const CEbene* pEbene = GetEbene();
    // Once the face is known to be horizontal, n.z is close to 1 or -1 and can be divided by. The
    // division also takes out the facing: d = 100 with n.z = -1 and d = -100 with n.z = 1 both
    // give the height -100.
    if (!pEbene || !pEbene->IsValid() || !IstWaagrechteFlaeche())
        return 0;
    // The height of a horizontal plane n.x = d with n = (0, 0, +-1).
    const double dHoehe = pEbene->GetD() / pEbene->GetNormale().z;
    return dHoehe < -100.0 + GeoEps();
}

int CDachFlaeche::IstKoplanar(const CDachFlaeche& andere) const
{
    if (&andere == this)
        return 1;
    const CEbene* pEbene = GetEbene();
    const CEbene* pAndere = andere.GetEbene();
    // Faces lying back to back share a plane but have opposite normals, whose scalar product is
    // negative.
    return pEbene && pAndere && pEbene->IsIdentisch(*pAndere) &&
           pEbene->GetNormale().Skalarprodukt(pAndere->GetNormale()) >= 0.0;
}

void CDachFlaeche::Serialize(CArchive& ar)
{
    CTFlaeche<CObjKante>::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kDachFlaecheVersion, 1);
    if (wVersion >= 2)
    {
        m_Kennung.Serialize(ar);
        return;
    }
    // The archive is read in sequence, so the older record has to be taken in by the plain type it
    // was written as; OnChanged then derives what it did not hold.
    CKennung alt;
    alt.Serialize(ar);
    m_Kennung.Copy(alt);
    m_Kennung.OnChanged();
}

int CDachFlaeche::DataTransfer(const KantenFlaeche& f)
{
    if (!CTFlaeche<CObjKante>::DataTransfer(f))
        return 0;
    for (int l = f.GetSize() - 1; l >= 0; --l)
    {
        // The faces on both sides of a source edge count, so a face joined from several gets the
        // planes of them all. The cast drops missing and non-roof faces, and meeting a face again
        // adds nothing to the union.
        const KantenArray& schleife = *f.GetAt(l);
        for (int k = schleife.GetSize() - 1; k >= 0; --k)
            for (const CObjKante* pQuelle : schleife.GetAt(k)->GetQuellKanten())
                for (CFlaeche* pSeite : {pQuelle->GetFlaecheVorwaerts(FALSE), pQuelle->GetFlaecheRueckwaerts(FALSE)})
                    if (const auto* pDach = dynamic_cast<const CDachFlaeche*>(pSeite); pDach && pDach != this)
                        m_Kennung.UnionWith(pDach->m_Kennung);
    }
    return 1;
}

int CDachFlaeche::AnTraegerUebergeben(CMultiPlane& traeger) const
{
    CObArray ebenen;
    for (int i = 0; i < m_Kennung.GetCount(); ++i)
        if (auto* pEbene = dynamic_cast<CMittlungsEbene*>(m_Kennung.GetAt(i)))
            ebenen.Add(pEbene);
    // The outline makes the carrier face, the holes follow into it.
    CFlaeche* pTraeger = nullptr;
    for (int k = 1; k <= GetAnzahlKurven(); ++k)
    {
        // The carrier solid gets points of its own.
        CRefObjectArray<CObjPunkt> kurve;
        GetKurve(k)->GetPunkte(kurve, nullptr);
        CRefObjectArray<CObjPunkt> punkte;
        // The array may start at an index other than 0, so the walk begins at its own base.
        for (int i = kurve.m_nBase; i <= kurve.GetUpperBound(); ++i)
            punkte.Add(new CObjPunkt(static_cast<const CPunkt&>(*kurve.GetAt(i))));
        if (pTraeger)
        {
            pTraeger->AddLochAusPunkten(punkte);
            continue;
        }
        traeger.ResetCache();
        if (!traeger.AddFlaecheMitKennung(punkte, ebenen, &pTraeger) || !pTraeger)
            return 0;
    }
    // Still null when there was no curve to hand over.
    return pTraeger != nullptr;
}
