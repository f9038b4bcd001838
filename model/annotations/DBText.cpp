/*
 * Creates, stores, loads and finds the texts of the project store. The constructors with arguments
 * set the area id and enter the text into the store, while the default one leaves it outside for
 * Serialize to fill. Serialize writes the newest form and reads the older ones by version, and
 * both directions end in NachArchiv, which takes the hidden mark out of the mark type again.
 * FindInDataBase walks the whole store for another text with the same content.
 */
#include "model/annotations/DBText.h"

#include "core/ProgramExceptions.h"
#include "core/VersionWord.h"
#include "core/store/DataBase.h"
#include "core/store/SetIter.h"
#include "model/drawings/BereichsID.h"

// The versionable schema lets objects of older versions reach Serialize, which then branches on
// the version it reads.
IMPLEMENT_SERIAL(CDBText, CDataBaseObject, VERSIONABLE_SCHEMA | CDBText::kVersion)

namespace
{
// The last pen of the pen table; above it only the object's own colour stays.
constexpr WORD kStiftGrenze = 67;

// Two absent ids count as equal, and an absent one never equals a present one.
bool GleicheBereichsID(const CBereichsID* pA, const CBereichsID* pB)
{
    if (!pA || !pB)
        return pA == pB;
    return *pA == *pB;
}
} // namespace

CDBText::CDBText() : CGOText(kArchivFlags)
{
    SetBereichsID(CBereichsID());
    SetStift(0);
    SetLayer(0);
}

CDBText::CDBText(const CBereichsID& id, int nArt, WORD wStift, WORD wLayer, const CString& text,
                 const CPunkt& position, double dWinkel, int nSchriftStift, DWORD dwFlags, int nPositionsArt)
    : CGOText(nullptr, nArt, wStift, wLayer, text, position, dWinkel, nSchriftStift, dwFlags, nPositionsArt)
{
    // The id is set before the text enters the store, because FindInDataBase compares stored texts
    // by it.
    SetBereichsID(id);
    AddToDataBase(FALSE);
}

CDBText::CDBText(const CBereichsID& id, int nArt, COLORREF farbe, WORD wLayer, const CLogfont& logfont,
                 const CString& text, const CPunkt& position, double dWinkel, DWORD dwFlags,
                 int nPositionsArt)
    : CGOText(nullptr, nArt, farbe, wLayer, logfont, text, position, dWinkel, dwFlags, nPositionsArt)
{
    SetBereichsID(id);
    AddToDataBase(FALSE);
}

CDBText::CDBText(const CBereichsID& id, int nArt, WORD wStift, WORD wLayer, const CString& text,
                 const CPunkt& p1, const CPunkt& p2, double dWinkel, int nSchriftStift, DWORD dwFlags,
                 int nPositionsArt)
    : CGOText(nullptr, nArt, wStift, wLayer, text, p1, p2, dWinkel, nSchriftStift, dwFlags, nPositionsArt)
{
    SetBereichsID(id);
    AddToDataBase(FALSE);
}

// The fields have no names or lengths in the archive, so the writing and reading branches must
// keep the same order and widths. A new field needs a higher kVersion and a version test on the
// reading side.
void CDBText::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    // A hidden text, also one hidden through its owner, carries the mark in its mark type.
    if (GetGesamtStatus(CGraphObjDaten::GO_GESPERRT))
        m_KotenTyp.m_Value += kVerborgenMarke;
    CGraphObj::Serialize(ar);
    if (ar.IsStoring())
    {
        // The mark type written below still carries the hidden mark: a hidden text of type 1 is
        // stored as 1001.
        m_Position.Serialize(ar);
        ar << static_cast<BYTE>(m_Hoehenkote.m_Value != 0 ? 1 : 0) << static_cast<LONG>(m_KotenSeite.m_Value)
           << static_cast<LONG>(m_KotenTyp.m_Value);
        ar.WriteObject(m_pLogfont);
        ar << m_dPapierHoehe << static_cast<LONG>(m_nLesbarkeit) << static_cast<LONG>(GetPositionsArt());
        ar << m_Text << m_dwFlags << m_dWinkel << static_cast<DWORD>(m_nFesteHoehe)
           << static_cast<DWORD>(m_nMaxHoehe) << static_cast<DWORD>(m_nMinHoehe)
           << GetGraphObjDaten()->m_Stift << static_cast<WORD>(m_nSchriftStift);
        // Writing has changed the live object, so the mark must come off here too. A text hidden
        // just through its owner has its own hidden bit set after saving.
        NachArchiv();
        return;
    }

    // Versions below 7 store no mark fields, so the values the object already has are passed on.
    int nKote = m_Hoehenkote.m_Value, nSeite = m_KotenSeite.m_Value, nTyp = m_KotenTyp.m_Value;
    if (wVersion >= 2)
        m_Position.Serialize(ar);
    else
    {
        // The oldest form's 2D point is dropped; such a text is neither painted nor picked.
        CPunkt2D alt;
        // The point has to be read although it is not used, or the next fields would be taken from
        // its bytes.
        alt.Serialize(ar);
        GetGraphObjDaten()->m_Tag = kArtUnsichtbar;
        m_Position = CPunkt(0.0, 0.0, 0.0);
    }
    if (wVersion >= 7)
    {
        BYTE byKote = 0;
        LONG lSeite = 0, lTyp = 0;
        ar >> byKote >> lSeite >> lTyp;
        nKote = byKote;
        nSeite = lSeite;
        nTyp = lTyp;
    }
    SetHoehenkoteGelesen(nKote, nSeite, nTyp);
    // SetHoehenkote counts any mark as 1; the type keeps its hidden mark until NachArchiv.
    m_KotenTyp.m_Value = nTyp;
    // ReadObject checks the class of the stored object, which is what makes the cast valid.
    if (wVersion >= 6)
        SetzeLogfont(static_cast<CLogfont*>(ar.ReadObject(RUNTIME_CLASS(CLogfont))));
    if (wVersion >= 5)
        ar >> m_dPapierHoehe;
    LONG l = 0;
    if (wVersion >= 4)
    {
        ar >> l;
        m_nLesbarkeit = l;
    }
    if (wVersion >= 3)
    {
        ar >> l;
        // Anything but 1 or 2 becomes 0, so a stored 3 is read as 0.
        GetGraphObjDaten()->m_KoordinatenArt = l == 1 || l == 2 ? l : 0;
    }
    DWORD dwFest = 0, dwMax = 0, dwMin = 0;
    WORD wStift = 0, wSchriftStift = 0;
    // This block is common to all versions. The temporaries have the stored widths, which differ
    // from those of the members.
    ar >> m_Text >> m_dwFlags >> m_dWinkel >> dwFest >> dwMax >> dwMin >> wStift >> wSchriftStift;
    m_nFesteHoehe = dwFest;
    m_nMaxHoehe = dwMax;
    m_nMinHoehe = dwMin;
    GetGraphObjDaten()->m_Stift = wStift;
    // The pen was written as a WORD; going back through short restores a negative number, so 65535
    // becomes -1.
    m_nSchriftStift = static_cast<short>(wSchriftStift);
    NachArchiv();
}

void CDBText::NachArchiv()
{
    const WORD wStift = GetGraphObjDaten()->m_Stift;
    // Pens from 67 on become 0 and 66 stays. The value for the object's own colour lies outside
    // the table and must be let through.
    if (wStift >= kStiftGrenze && wStift != CGraphObjDaten::kEigeneFarbe)
        SetStift(0);
    // Only 1000 and 1001 count as hidden marks, standing for the types 0 and 1. A value such as
    // 1002 is left as it is.
    if (m_KotenTyp.m_Value >= kVerborgenMarke && m_KotenTyp.m_Value <= kVerborgenMarke + 1)
    {
        m_KotenTyp.m_Value -= kVerborgenMarke;
        SetStatusBit(CGraphObjDaten::GO_GESPERRT);
    }
}

// Takes the first match in the order of the set, so among several equal texts it is not determined
// which one is returned.
BOOL CDBText::FindInDataBase(CRefPointer<CDBText>& pText, BOOL bLoeschen)
{
    CHashSetIter iter(GetDataBase());
    while (CRefObject* pObjekt = iter.GetNext())
    {
        auto* pKandidat = dynamic_cast<CDBText*>(pObjekt);
        if (!pKandidat)
            continue;
        if (!pText)
            ThrowNullPointer();
        // The given text may itself be in the store and would match itself, so it is skipped
        // first.
        if (pKandidat == pText || !GleicheBereichsID(pKandidat->GetBereichsID(), pText->GetBereichsID()) ||
            !(pKandidat->GetBezugsObjekte() == pText->GetBezugsObjekte()) ||
            pKandidat->GetGraphObjDaten()->m_Tag != pText->GetGraphObjDaten()->m_Tag ||
            pKandidat->GetText() != pText->GetText())
            continue;
        // The removal must come before the pointer is changed, or the text just found would leave
        // the store. The iterator is not used again after the set has changed.
        if (bLoeschen)
            pText->RemoveFromDataBase();
        pText = pKandidat;
        return TRUE;
    }
    return FALSE;
}
