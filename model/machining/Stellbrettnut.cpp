/*
 * Joins a board to the members at its heads: an ordinary partner is grooved to take the board,
 * while at a hip rafter the board itself is trimmed. ErzeugeFuer gathers the partners, hip rafters
 * first, and makes one machining for each. ModifyKoerper then treats entry 1 as the board and
 * entry 2 as the partner and chooses between locking, trimming and grooving. Both the trimming and
 * the groove planes record the board's head in m_Kopfseite, which is saved with the machining.
 */
#include "model/machining/Stellbrettnut.h"

#include "core/GraphObjDaten.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/PartnerSuche.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/KantenHolz.h"
#include "model/services/HolzKoerperDienste.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

IMPLEMENT_SERIAL(CStellbrettnut, CAnschlussKamm, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kStellbrettnutVersion = 1;
// The snap of the groove's cut, finer than the pockets'.
constexpr double kNutFang = 0.025;

// The hip-rafter kinds the board's body meets.
void SucheGratsparren(CBearbeitetesHolz& brett, std::vector<CBearbeitetesHolz*>& hoelzer)
{
    // Dropped: the search ends; the rafters found so far stay.
    SwallowExceptions(
        [&]
        {
            FuerHoelzerMitPosition(
                [&](CBearbeitetesHolz& holz)
                {
                    // The body test comes last, so bodies are compared only for members of a
                    // hip-rafter kind other than the board itself.
                    if (&holz != &brett && IstGratsparrenArt(holz) &&
                        KoerperUeberschneidenSich(holz.GetKoerper(), brett.GetKoerper(), 0.001))
                        NimmAuf(hoelzer, holz);
                });
        },
        "Fehler in CStellbrettNut::SucheGratsparren");
}
} // namespace

// A member without a position or pattern does not count, as the trimming reads its bearing faces
// from the position. The class comparison is exact: a class derived from CGratSparren qualifies
// only through its kind, and an ordinary CSparren only as an oblique jack rafter.
bool IstGratsparrenArt(CBearbeitetesHolz& holz)
{
    CHolz* pHolz = holz.AlsHolz();
    const CHolzMuster* pMuster = holz.GetMuster();
    if (!pHolz || !CHolzKoerperDienste::Get().GetPosition(*pHolz) || !pMuster)
        return false;
    const int nArt = GetHolzArt(holz);
    return pMuster->GetRuntimeClass() == RUNTIME_CLASS(CGratSparren) || nArt == IDS_KIND_EDGE_RAFTER ||
           (pMuster->IsKindOf(RUNTIME_CLASS(CSparren)) && nArt == IDS_KIND_OBLIQUE_JACK_RAFTER);
}

CStellbrettnut::CStellbrettnut(CBearbeitetesHolz& brett, CBearbeitetesHolz& partner, int nUser)
    : CAnschlussKamm(brett, partner, nUser, FALSE)
{
    // Entering the store here is what lets ErzeugeFuer drop the pointer that new returns.
    AddToDataBase(FALSE);
}

int CStellbrettnut::ErzeugeFuer(CBearbeitetesHolz& brett, int nUser)
{
    std::vector<CBearbeitetesHolz*> partner;
    SucheGratsparren(brett, partner);
    // This object joins nothing; it is there to call the member search, which adds to the rafters
    // already in the list.
    CStellbrettnut suche;
    suche.SucheAnschlussHolz(brett, partner);
    return ErzeugeJePartner(
        partner, [&](CBearbeitetesHolz& anderes) { new CStellbrettnut(brett, anderes, nUser); },
        "Fehler in  CStellbrettnut::CStellbrettnut(CHolz &HartHolz , int _UserBearbeitung/*false*/)");
}

void CStellbrettnut::SucheAnschlussHolz(CBearbeitetesHolz& brett, std::vector<CBearbeitetesHolz*>& hoelzer)
{
    // Dropped: the search ends; the partners found so far stay.
    SwallowExceptions([&] { FuerHoelzerAmKopf(brett, [&](CBearbeitetesHolz& holz, const CPunkt&, const CPunkt&)
                                              { NimmAuf(hoelzer, holz); }); },
                      "Fehler in CAnschlussKamm::SucheAnschlussHolz");
}

BOOL CStellbrettnut::GetText(CString& text, const CBearbeitetesHolz* pHolz) const
{
    text = LoadLanguageString(IstErstesHolz(pHolz) ? IDS_BEARB_STELLBRETTNUT : IDS_BEARB_STELLBRETT_KOPF);
    return TRUE;
}

BOOL CStellbrettnut::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    BOOL bAntwort = FALSE;
    SwallowExceptions(
        [&]
        {
            CBearbeitetesHolz* pBrett = GetErstesHolz();
            CBearbeitetesHolz* pPartner = GetZweitesHolz();
            if (!pHolz || !pBrett || !pPartner)
                return;
            if (pHolz == pBrett)
            {
                // This test comes before the partner's kind is looked at: a board with a single
                // machining is locked and left uncut, even at a hip rafter. With more machinings
                // it is trimmed at a hip rafter, and at another partner it stays as it is and the
                // answer is FALSE.
                const CTypedBearbeitungsList& liste = pBrett->GetBearbeitungen();
                if (liste.GetCount() == 1)
                {
                    pBrett->SetStatusBit(CGraphObjDaten::GO_GESPERRT);
                    bAntwort = TRUE;
                }
                else if (IstGratsparrenArt(*pPartner))
                {
                    An_Gratsparren_Stutzen(*pBrett, *pPartner);
                    bAntwort = TRUE;
                }
                return;
            }
            // At a hip rafter the board gives way, so the rafter gets no groove.
            if (IstGratsparrenArt(*pPartner))
                return;
            SwallowExceptions(
                [&]
                {
                    std::vector<CEbene> ebenen;
                    if (!NutEbenen(*pBrett, *pPartner, ebenen))
                        return;
                    CRefObjectArray<CFlaeche> flaechen = FlaechenAufEbenen(ebenen, kNutFlaeche);
                    // No usable faces leave the answer FALSE and the partner uncut.
                    if (flaechen.GetSize() > 0)
                        bAntwort = MehrEbenenSchnittHolz(flaechen, pPartner, FALSE, TRUE, kNutFang);
                },
                "Exception in CStellbrettNut::ModifyKoerper()");
        },
        "Fehler in  CStellbrettnut::ModifyKoerper(CHolz& Holz)");
    return bAntwort;
}

void CStellbrettnut::An_Gratsparren_Stutzen(CBearbeitetesHolz& brett, CBearbeitetesHolz& sparren)
{
    SwallowExceptions(
        [&]
        {
            CHolz* pSparren = sparren.AlsHolz();
            const CBasePosition* pPosition =
                pSparren ? CHolzKoerperDienste::Get().GetPosition(*pSparren) : nullptr;
            if (!pPosition)
                return;
            CTraegerFlaeche* pErste = nullptr;
            CTraegerFlaeche* pZweite = nullptr;
            pPosition->GetTraegerFlaechen(pErste, pZweite);
            const CTraegerFlaeche* pTraeger = brett.GetTraegerFlaeche();
            int nArt = 0;
            // Cleared first, so a board that lies on neither bearing face leaves no head from an
            // earlier run.
            m_Kopfseite.m_Value = 0;
            // The bearing face the board shares with the rafter's position tells the side: the
            // first means the board's end head meets the rafter's +Y side, the second its start
            // head the −Y side. The null test keeps a board without a bearing face from matching a
            // missing one.
            if (pTraeger && pTraeger == pErste)
            {
                m_Kopfseite.m_Value = CHolzFlaeche::kEndKopf;
                nArt = CHolzFlaeche::kPlusY;
            }
            else if (pTraeger && pTraeger == pZweite)
            {
                m_Kopfseite.m_Value = CHolzFlaeche::kAnfangsKopf;
                nArt = CHolzFlaeche::kMinusY;
            }
            else
                return;
            m_Kopfseite.m_Status = CBasisWert::kSet;
            CRefObjectArray<CFlaeche> seiten(1);
            if (sparren.GetFlaechenNachArt(seiten, nArt) == 0 || !seiten.GetAt(1)->GetEbene())
                return;
            // A copy, because turning it round must not change the rafter's own face.
            CEbene seite(*seiten.GetAt(1)->GetEbene());
            CPunkt x;
            brett.GetRichtungX(x);
            // The plane is turned when its normal clearly opposes the board's length axis: −1 is
            // turned, −0.05 is kept, so a nearly parallel face does not flip on small deviations.
            if (seite.GetNormale().Skalarprodukt(x) <= -0.1)
                seite.Umdrehen();
            SetzeEndeAufEbene(&brett, &seite, m_Kopfseite.m_Value);
        },
        "Fehler in CStellbrettNut::An_Gratsparren_Stutzen()");
}

BOOL CStellbrettnut::NutEbenen(CBearbeitetesHolz& brett, CBearbeitetesHolz& partner,
                               std::vector<CEbene>& ebenen)
{
    BOOL bNut = FALSE;
    SwallowExceptions(
        [&]
        {
            m_Kopfseite.m_Value = 0;
            CPunkt xB, yB, zB, xP, yP, zP;
            brett.GetRichtungen(xB, yB, zB);
            partner.GetRichtungen(xP, yP, zP);
            // An axis of zero length gives no direction for the planes, so there is no groove.
            for (const CPunkt* pAchse : {&xB, &yB, &zB, &xP, &yP, &zP})
                if (pAchse->Betrag() < GeoEps())
                    return;
            CPunkt pMin, pMax;
            partner.HuellKoerper(pMin, pMax);
            CEbene kopf;
            for (const int nArt : {CHolzFlaeche::kAnfangsKopf, CHolzFlaeche::kEndKopf})
            {
                CRefObjectArray<CFlaeche> koepfe(1);
                // A head counts only if the board has exactly one face of that type. The start
                // head is tried first and wins if both would pass.
                if (brett.GetFlaechenNachArt(koepfe, nArt) != 1 || !koepfe.GetAt(1)->GetEbene())
                    continue;
                const CEbene& e = *koepfe.GetAt(1)->GetEbene();
                const double d1 = e.Abstand(pMin), d2 = e.Abstand(pMax);
                // A head passes when more than a third of the span between the two distances lies
                // in front of it. Distances 90 and −30 give 90 − 40 = 50 and pass; 30 and −90 give
                // 30 − 40 = −10 and fail.
                const double dFern = std::max(d1, d2), dNah = std::min(d1, d2);
                // The partner lies mainly in front of the head.
                if (dFern - (dFern - dNah) / 3.0 > 0.0)
                {
                    kopf = e;
                    m_Kopfseite.m_Value = nArt;
                    break;
                }
            }
            m_Kopfseite.m_Status = CBasisWert::kSet;
            if (m_Kopfseite.m_Value == 0)
                return;
            // The partner lay on the positive side of the head plane; turned round, the copy has
            // the board on that side.
            kopf.Umdrehen();
            CPunkt bMin, bMax;
            brett.HuellKoerper(bMin, bMax);
            // The flanks pass through opposite corners of the board's hull with its Y axis as
            // normal, so the groove's width follows the board's extent.
            CEbene s1(bMin, yB), s2(bMax, yB);
            EinanderZugewandt(s1, s2);
            // The head plane stands between the two flanks as the floor of the groove. The list is
            // filled last, so a failure before this point returns FALSE and leaves the caller's
            // list as it was.
            ebenen = {s1, kopf, s2};
            bNut = TRUE;
        },
        "Fehler in CStellbrettnut::NutEbenen()");
    return bNut;
}

void CStellbrettnut::Serialize(CArchive& ar)
{
    CAnschlussKamm::Serialize(ar);
    SerializeVersion(ar, kStellbrettnutVersion, kStellbrettnutVersion);
    // The head follows the base record and this class's own version word; reading depends on the
    // same order.
    SerializeItems(ar, m_Kopfseite);
}
