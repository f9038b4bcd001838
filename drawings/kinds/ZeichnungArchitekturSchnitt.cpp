/*
 * Builds an architecture section in two stages: first the model geometry with the storey objects,
 * then the dimension chains at the right edge of the area's window. BuildGOArray sets the build
 * counter to 0 and BuildMassGO continues it, so the geometry stage has to run first. The chain
 * stage also measures the cached interval edges: KlassifiziereKanten finds their height range and
 * picks out the tie edges that the height chain marks. Both stages swallow exceptions and answer
 * 1, so a failure leaves a shorter drawing and is not reported to the caller.
 */
#include "drawings/kinds/ZeichnungArchitekturSchnitt.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ZeichnungsUmgebung.h"
#include "drawings/hidden/HideKante.h"
#include "graphics/objects/GOIntervallKante.h"
#include "model/annotations/GOMass.h"
#include "model/carriers/TraegerKante.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/members/Holz.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <cfloat>

IMPLEMENT_SERIAL(CZeichnungArchitekturSchnitt, CArbeitsZeichnung_mit_Serialize, VERSIONABLE_SCHEMA | 1)

void CZeichnungArchitekturSchnitt::Serialize(CArchive& ar)
{
    CArbeitsZeichnung_mit_Serialize::Serialize(ar);
    // The version word follows the base class data, and reading must keep that same order.
    SerializeVersion(ar, 1, 1);
}

CArbeitsZeichnung* CZeichnungArchitekturSchnitt::Clone() const
{
    return KopieMitBezuegen<CZeichnungArchitekturSchnitt>();
}

void CZeichnungArchitekturSchnitt::AddModell(const CArbeitsBereich* pBereich)
{
    AddFachwerkZeichenWaende(pBereich);
    AddFenster(pBereich);
    AddBoeden(pBereich);
    AddBodenPlatten(pBereich);
    AddSparren(pBereich);
    AddZangen(pBereich);
    AddPfetten(pBereich);
    AddStrebenBoecke(pBereich);
    AddDachflaechenObjekte(pBereich);
}

BOOL CZeichnungArchitekturSchnitt::BuildGOArray(const CArbeitsBereich* pBereich)
{
    m_nBuildStatus = 0;
    // A drawing's build must not fail the sheet's rebuild: the section shows what was built.
    SwallowExceptions(
        [&]
        {
            // The storey objects are added only on top of a copied cache; if the copy answers
            // false they are left out as well, and the result is still 1.
            if (KopiereCache())
                AddGeschossObjekte(pBereich);
        });
    return 1;
}

void CZeichnungArchitekturSchnitt::KlassifiziereKanten()
{
    // The limits start inverted so that the first edge replaces both, and the lists are emptied
    // because each run classifies from scratch.
    m_Hoechste = -DBL_MAX;
    m_Niedrigste = DBL_MAX;
    m_TraegerKanten.RemoveAll();
    m_ZangenKanten.RemoveAll();
    const CGraphObjArray* pCache = GetCache();
    for (int i = 0; pCache && i < pCache->GetSize(); ++i)
    {
        const auto* pObjekt = dynamic_cast<const CGO_Intervallkante*>(pCache->GetAt(i));
        const CIntervallKante* pKante = pObjekt ? pObjekt->GetIntervallKante() : nullptr;
        if (!pKante)
            continue;
        const CPunkt a = pKante->GetAnfangspunkt();
        // The interval may start some way along its edge, so its far end lies at offset plus
        // length: offset 2 and length 3 give the point at 5.
        const CPunkt b = pKante->GetPunkt(pKante->GetOffset() + pKante->GetLaenge());
        // Heights are taken before the source of the edge is examined, so edges that enter neither
        // list still widen the range.
        m_Hoechste = std::max<double>(m_Hoechste, std::max(a.z, b.z));
        m_Niedrigste = std::min<double>(m_Niedrigste, std::min(a.z, b.z));

        const auto* pHide = dynamic_cast<const CHideIntervallKante*>(pKante);
        CObjKante* pQuelle = pHide ? pHide->GetQuelle() : nullptr;
        const CFlaeche* pErste = pQuelle ? pQuelle->GetFlaecheVorwaerts(FALSE) : nullptr;
        // Only edges traced back to a source edge whose forward face has a multi-plane go on to
        // the lists.
        if (!pErste || !pErste->GetMultiPlane())
            continue;
        // The lists receive the source edge, not the visible interval. Carrier edges of other
        // kinds fall through to the tie test, where pHide cannot be null because pQuelle was
        // obtained from it.
        if (const auto* pTraeger = dynamic_cast<const CTraegerKante*>(pQuelle);
            pTraeger &&
            (pTraeger->GetArt() == CTraegerKante::kNachbar || pTraeger->GetArt() == CTraegerKante::kFrei))
            m_TraegerKanten.Add(pQuelle);
        else if (const CHolz* pHolz = KindCast<const CHolz>(pHide->GetWurzel());
                 pHolz && pHolz->GetBezeichnungsId() == IDS_KIND_DOUBLE_TIE)
            m_ZangenKanten.Add(pQuelle);
    }
}

BOOL CZeichnungArchitekturSchnitt::BuildMassGO(const CArbeitsBereich* pBereich)
{
    if (!pBereich)
        return 1;
    // The height chains only add to the section: one that cannot be made ends them, the section stands.
    SwallowExceptions(
        [&]
        {
            const CZeichnungsUmgebung& umgebung = CZeichnungsUmgebung::Get();
            CRefObjectArray<CGeschoss> gewaehlt;
            // Without a project or a storey bar no storey is chosen; the height chain then keeps
            // its base point, the ties and the highest point.
            if (CBauvorhaben* pProjekt = umgebung.GetBlattProjekt())
            {
                CRefObjectArray<CGeschoss> geschosse;
                pProjekt->GetGeschosse(geschosse, TRUE);
                for (int i = geschosse.m_nBase; i <= geschosse.GetUpperBound(); ++i)
                    if (CGeschoss* p = geschosse.GetAt(i);
                        p && umgebung.HatGeschossBar() && umgebung.IsGewaehlt(*p))
                        gewaehlt.Add(p);
            }
            // This must run before the items are added, since the wall tops are compared with
            // m_Hoechste and the ties are read from m_ZangenKanten.
            KlassifiziereKanten();

            const CRect2D& fenster = pBereich->GetAusschnitt();
            // B and T are the lower and upper right corners of the window projected back into the
            // model; both chains run between them.
            const CPunkt B = pBereich->RueckProjektion(fenster.GetRechtsUnten(), 0.0);
            const CPunkt T = pBereich->RueckProjektion(fenster.GetRechtsOben(), 0.0);
            // Moves the base point to a given height and keeps its x and y, so these items lie
            // vertically above or below B.
            const auto bei = [&](double dHoehe)
            {
                CPunkt p = B;
                p.z = dHoehe;
                return p;
            };
            const auto item = [](CGOMass& kette, const CPunkt& p, WORD wCode, BOOL bReferenz, WORD wStift)
            { kette.AddMassItemVonPunkt(p, wCode, TRUE, bReferenz, wStift, nullptr, nullptr, FALSE); };

            auto* pHoehen = new CGOMass(pBereich->GetBereichsID(), ++m_nBuildStatus, 0, 1, B, T, -1.0, -1.0,
                                        CGOMass::kPositionen, 1, 0, 1);
            // The chain is handed over before it is filled, so an exception in a later item leaves
            // it in place with the items added so far.
            AddMass(pHoehen);
            item(*pHoehen, B, 1, TRUE, 0);
            for (int i = gewaehlt.GetUpperBound(); i >= gewaehlt.m_nBase; --i)
            {
                const CWandhoehe* pHoehe = gewaehlt.GetAt(i)->GetWandhoehe();
                if (!pHoehe)
                    continue;
                // Each storey gives its lower height and the underside of the slab below it. With
                // a lower height of 2.8, a slab of 0.2 and a wall height of 2.5 the items lie at
                // 2.8, 2.6 and 5.3.
                const double dUnten = pHoehe->GetUntereHoehe();
                item(*pHoehen, bei(dUnten), 1, FALSE, 0);
                item(*pHoehen, bei(dUnten - pHoehe->GetDeckenstaerke()), 1, FALSE, 0);
                // A wall top above the highest edge found is left out: 5.3 is dropped when
                // m_Hoechste is 5.0. Only the wall top is tested this way.
                if (dUnten + pHoehe->GetWandhoehe() <= m_Hoechste)
                    item(*pHoehen, bei(dUnten + pHoehe->GetWandhoehe()), 1, FALSE, 0);
            }
            // Ties are marked at the start point of their source edge, not above B, and carry
            // their own code and pen.
            for (int i = m_ZangenKanten.GetUpperBound(); i >= m_ZangenKanten.m_nBase; --i)
                if (const CObjKante* pKante = m_ZangenKanten.GetAt(i))
                    item(*pHoehen, *pKante->GetAnfangsPunkt(), kZangenCode, FALSE, kZangenStift);
            item(*pHoehen, bei(m_Hoechste), 1, FALSE, 0);

            auto* pOeffnungen = new CGOMass(pBereich->GetBereichsID(), ++m_nBuildStatus, kOeffnungsStift,
                                            kOeffnungsLayer, B, T, -2.0, 1.0, CGOMass::kAbstaende, 1, 0, 1);
            AddMass(pOeffnungen);
            item(*pOeffnungen, bei(0.0), 1, TRUE, 0);
        });
    return 1;
}
