/*
 * Swaps the cross-section held by a member's pattern and undoes the swap when the change object
 * dies. Aendere removes an earlier change, remembers the pattern and its present cross-section,
 * sets the new one and rebuilds the member. The destructor uses what was remembered to put the old
 * cross-section back, so the lifetime of the object is the lifetime of the change. Serialize keeps
 * only the old cross-section.
 */
#include "model/machining/MaterialAendern.h"

#include "core/GraphObjDaten.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "model/crosssections/Querschnitt.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/positions/HolzMuster.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CMaterial_aendern, CBaseBearbeitung, VERSIONABLE_SCHEMA | CMaterial_aendern::kVersion)

CMaterial_aendern::CMaterial_aendern() = default;

CMaterial_aendern::~CMaterial_aendern()
{
    CBearbeitetesHolz* pHolz = GetErstesHolz();
    // Without a member, or with the building computation off, the pattern is left as it is.
    if (!pHolz || !CGesamtBerechnungsDienste::Get().IsAktiv())
        return;
    // Dropped: the member keeps the cross-section it has; nothing else hangs on the give-back.
    SwallowExceptions(
        [&]
        {
            pHolz->SetStift(CGraphObjDaten::kVomOwner);
            // The pattern that was changed, not the position's: a strut trestle's members share one.
            CHolzMuster* pMuster = m_pGeaendertesMuster ? static_cast<CHolzMuster*>(m_pGeaendertesMuster)
                                                        : pHolz->GetQuerschnittsMuster();
            // A change without an old cross-section, such as one read from a version 2 record,
            // gives nothing back.
            if (pMuster && m_pAlterQuerschnitt)
                pMuster->SetDimension(m_pAlterQuerschnitt);
        });
}

CRefPointer<CMaterial_aendern> CMaterial_aendern::Aendere(CBearbeitetesHolz* pHolz,
                                                          Datensatz_Querschnitt* pQuerschnitt, int nUser)
{
    if (!pHolz || !pQuerschnitt)
        return nullptr;
    CRefPointer<CMaterial_aendern> pAenderung;
    // Dropped: a change that cannot be made leaves the member as it was; the caller is told by null.
    SwallowExceptions(
        [&]
        {
            // The earlier change must go before the pattern is read, so that its give-back comes
            // first. When a member went from A to B and now goes to C, the pattern is back at A
            // here and the new change remembers A, not B.
            for (const CRefPointer<CBaseBearbeitung>& pAlt : pHolz->GetBearbeitungen().GetFolge())
                if (pAlt->IsKindOf(RUNTIME_CLASS(CMaterial_aendern)))
                {
                    CLoeschDienste::Get().LoescheBearbeitung(pAlt);
                    // Leaves the loop at once, since the removal alters the list being walked.
                    break;
                }
            CHolzMuster* pMuster = pHolz->GetQuerschnittsMuster();
            if (!pMuster)
                return;
            const CRefPointer<Dimension> pNeu =
                Dimension::NeuAusQuerschnitt(pQuerschnitt, pMuster->GetDimension());
            if (!pNeu)
                return;
            CRefPointer<CMaterial_aendern> pNeueAenderung(new CMaterial_aendern);
            pNeueAenderung->SetUserBearbeitung(nUser);
            // Has to be read before SetDimension below replaces it.
            pNeueAenderung->m_pAlterQuerschnitt = pMuster->GetDimension();
            pNeueAenderung->m_pGeaendertesMuster = pMuster;
            pMuster->SetDimension(pNeu);
            pNeueAenderung->AddHolz(pHolz);
            pNeueAenderung->AddToDataBase(FALSE);
            // Handed over before the rebuild, so a change that was made is still returned when
            // BerechneNeu fails.
            pAenderung = pNeueAenderung;
            pHolz->BerechneNeu();
        });
    // Runs after a failed attempt too; only a call without member or record returns before it.
    CBearbeitungsUmgebung::Get().AktivesBlattNeuAufbauen();
    return pAenderung;
}

BOOL CMaterial_aendern::GetText(CString& text, const CBearbeitetesHolz* pHolz) const
{
    text = LoadLanguageString(IDS_MATERIAL_AUS_DATENBANK);
    // Without a member, pattern or cross-section the text stays at the plain label.
    const CHolzMuster* pMuster = pHolz ? pHolz->GetMuster() : nullptr;
    if (const Dimension* pDimension = pMuster ? pMuster->GetDimension() : nullptr)
        text += " = " + pDimension->GetRecord().m_BEZ.m_Text;
    return TRUE;
}

void CMaterial_aendern::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    // Tests for exactly 1, not for at least 1, because the higher number 2 marks the record with
    // nothing after it. The changed pattern is not stored, so the destructor of a loaded change
    // falls back on the member's own pattern.
    if (SerializeVersion(ar, kVersion, 2, 1) == 1)
        SerializeItems(ar, m_pAlterQuerschnitt);
}
