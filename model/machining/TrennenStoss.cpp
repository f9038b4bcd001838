/*
 * Divides a member at a butt joint and turns the joint faces of the pieces into member ends. The
 * constructor fills in the joint's values and enters it in the store; ModifyKoerper passes the
 * joint's first member to the inherited TeileUndBohre. TransferKoerper opens the gap on the cut
 * pieces and then distributes them.
 */
#include "model/machining/TrennenStoss.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Parameter.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/BearbeitetesHolz.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CTrennen_Stoss, CStossBearbeitung, VERSIONABLE_SCHEMA | 1)

CTrennen_Stoss::CTrennen_Stoss(CBearbeitetesHolz& holz, int nArt)
{
    // An exception ends the set-up quietly: values set before it stay, and the steps after it,
    // such as entering the store, do not happen.
    SwallowExceptions(
        [&]
        {
            SetzeGesetzt(m_Art, nArt);
            SetzeGesetzt(m_BlattLaenge, kStandardLaenge);
            SetzeGesetzt(m_StossPosition, 0.0);
            SetzeGesetzt(m_LageDesErstenBlattes, holz.IstInWand() ? 2 : 1);
            // The separating kind keeps the thickness of the default: it cuts no lap.
            if (nArt != kTrennen)
                SetzeGesetzt(m_BlattDicke, StandardDicke(holz, nArt));
            AddHolz(holz);
            AddToDataBase(FALSE);
        },
        " Fehler in CTrennen_Stoss::CTrennen_Stoss(CHolz &Holz, int Art)");
}

void CTrennen_Stoss::Serialize(CArchive& ar)
{
    CStossBearbeitung::Serialize(ar);
    SerializeVersion(ar, 1, 2, 1);
}

void CTrennen_Stoss::CreateValueMap()
{
    CStossBearbeitung::CreateValueMap();
}

BOOL CTrennen_Stoss::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_BEARB_TRENNEN_STOSS);
    return TRUE;
}

BOOL CTrennen_Stoss::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    // FALSE here means that this joint does nothing to the given member, not that a cut failed.
    if (!pHolz || pHolz != GetErstesHolz())
        return FALSE;
    return TeileUndBohre(*pHolz, " Fehler in BOOL CTrennen_Stoss::ModifyKoerper(CHolz& Holz)");
}

void CTrennen_Stoss::TransferKoerper(CBearbeitetesHolz& holz, CRefObjectArray<CHolzMultiPlane>& stuecke)
{
    SwallowExceptions(
        [&]
        {
            CPunkt x;
            holz.GetRichtungX(x);
            // Without a gap beyond the tolerance, or for another kind, the faces keep their place
            // and their kind.
            if (m_Art.m_Value == kTrennen && m_BlattLaenge.m_Value > GeoEps())
                for (int i = stuecke.GetUpperBound(); i >= 1; --i)
                    if (CHolzFlaeche* pFuge = LetzteFlaecheDerArt(*stuecke.GetAt(i), kFlaecheMitFuge))
                    {
                        // The new end face moves back into its piece, and becomes its head.
                        const CPunkt n = *pFuge->GetNormale();
                        // Each piece gives up half the gap: for a gap of 0.02 both faces move by
                        // 0.01 against their outward normals and end 0.02 apart.
                        stuecke.GetAt(i)->VerschiebeFlaechen(kFlaecheMitFuge, -m_BlattLaenge.m_Value / 2.0, n,
                                                            FALSE);
                        // Set after the move, which selects its faces by the old kind. A normal
                        // equal to x marks the end: n = x gives a squared distance of 0 and
                        // kEndKopf, n = −x gives 4 and kAnfangsKopf.
                        pFuge->SetFlaechenArt(n.AbstandQuadrat(x) < GeoEps2() ? CHolzFlaeche::kEndKopf
                                                                             : CHolzFlaeche::kAnfangsKopf);
                    }
            holz.VerteileTeilkoerper(stuecke, this);
        },
        " Fehler in void CStossBearbeitung::TransferKoerper(CHolz &Holz, CRefObjectArray<CHolzMultiPlane> "
        "&SchnittKoerper)");
}
