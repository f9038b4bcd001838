#include "core/GraphObj.h"

#include "core/GraphObjDaten.h"
#include "core/store/DataBaseObject.h"
#include "platform/base/Exceptions.h"

namespace
{
constexpr WORD kVersion = 10;

BereichsIDMacher s_pfnBereichsIDMacher = nullptr;

// Versions 5 and 6 kept the objects shown in an owning array.
void LiesAlteBezuege(CArchive& ar, Feld_Ptr<CDataBaseObject>& bezuege)
{
    CRefObjectArray<CDataBaseObject> alt;
    alt.Serialize(ar);
    for (int i = alt.m_nBase; i <= alt.GetUpperBound(); ++i)
        bezuege.Add(alt.GetAt(i));
}

void LiesBereichsID(CArchive& ar, CGraphObjDaten& daten)
{
    if (!daten.m_pBereichsID)
    {
        if (!s_pfnBereichsIDMacher)
            AfxThrowArchiveException(CArchiveException::badClass);
        daten.m_pBereichsID = s_pfnBereichsIDMacher();
    }
    daten.m_pBereichsID->Serialize(ar);
}
} // namespace

CGraphObjDaten::~CGraphObjDaten() = default;

Feld_Ptr<CDataBaseObject>& CGraphObjDaten::GetBezugsObjekte()
{
    if (!m_pBezuege)
        m_pBezuege = std::make_unique<Feld_Ptr<CDataBaseObject>>(1);
    return *m_pBezuege;
}

void SetBereichsIDMacher(BereichsIDMacher pfnMacher)
{
    s_pfnBereichsIDMacher = pfnMacher;
}

CGraphObjDaten& CGraphObj::GetGraphObjDaten()
{
    if (!m_pDaten)
        m_pDaten = new CGraphObjDaten;
    return *m_pDaten;
}

void CGraphObj::SetStift(WORD nStift)
{
    GetGraphObjDaten().m_nStift = nStift;
}

void CGraphObj::Serialize(CArchive& ar)
{
    CGraphObjDaten& daten = GetGraphObjDaten();
    if (ar.IsStoring())
    {
        const bool bBereichsID = daten.m_pBereichsID;
        ar << kVersion << daten.m_nFarbe << daten.m_nStift;
        daten.GetBezugsObjekte().Serialize(ar);
        ar << daten.m_nKoordinatenArt << LONG{0} << daten.m_nLayer << static_cast<WORD>(bBereichsID ? 1 : 0)
           << daten.m_nMarke;
        if (bBereichsID)
            daten.m_pBereichsID->Serialize(ar);
        return;
    }
    daten.m_nLayer = 1;
    WORD wVersion = 0;
    ar >> wVersion;
    if (wVersion > kVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    LONG nAlteFlags = 0;
    if (wVersion >= 1)
    {
        if (wVersion >= 10)
            ar >> daten.m_nFarbe;
        if (wVersion >= 6)
            ar >> daten.m_nStift;
        if (wVersion >= 7)
            daten.GetBezugsObjekte().Serialize(ar);
        else if (wVersion >= 5)
            LiesAlteBezuege(ar, daten.GetBezugsObjekte());
        if (wVersion >= 4)
            ar >> daten.m_nKoordinatenArt;
        if (wVersion >= 3)
            ar >> nAlteFlags;
        if (wVersion >= 2)
            ar >> daten.m_nLayer;
        WORD wBereichsID = 0;
        ar >> wBereichsID >> daten.m_nMarke;
        if (wBereichsID == 1)
            LiesBereichsID(ar, daten);
    }
    if (wVersion < 9 && nAlteFlags != 0)
        daten.m_nStatus |= CGraphObjDaten::StatusAlteFlags;
    // Layers 0 and 1 changed places with version 8.
    if (wVersion < 8 && daten.m_nLayer <= 1)
        daten.m_nLayer = static_cast<WORD>(1 - daten.m_nLayer);
}
