#include "model/roof/AMException.h"

#include "geometry/Parameter.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/target/DialogUmgebung.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_DYNAMIC(CAMException, CException)

namespace
{
struct SFehlerText
{
    int nCode;
    UINT nTextId;
};

constexpr SFehlerText kTexte[] = {{528, 8015}, {529, 8016}, {530, 8017}, {592, 8018},
                                  {593, 8018}, {594, 8019}, {595, 8020}, {596, 8021},
                                  {597, 8022}, {598, 8035}, {599, 8036}, {600, 8037}};
} // namespace

CAMException::CAMException(const CAMException& andere)
    : CException(), m_pKennung(andere.m_pKennung), m_nCode(andere.m_nCode), m_bMelden(andere.m_bMelden)
{
}

CAMException& CAMException::operator=(const CAMException& andere)
{
    m_pKennung = andere.m_pKennung;
    m_nCode = andere.m_nCode;
    m_bMelden = andere.m_bMelden;
    return *this;
}

UINT CAMException::GetTextId(int nCode)
{
    for (const SFehlerText& text : kTexte)
        if (text.nCode == nCode)
            return text.nTextId;
    return IDS_INTERNER_FEHLER;
}

int CAMException::SetFehler(int nCode, CKennungsObject* pKennung)
{
    const int nVorher = m_nCode;
    m_nCode = nCode;
    m_pKennung = nCode ? pKennung : nullptr;
    if (nCode)
        CParameter::SetFehler(nCode, static_cast<const CObject*>(pKennung));
    if (m_bMelden && nCode != nVorher)
        Melde();
    return nVorher;
}

void CAMException::Melde() const
{
    if (m_nCode == 0)
        return;
    CString strText;
    if (m_pKennung)
    {
        CString strName;
        m_pKennung->GetBezeichnung(strName);
        strText = LoadLanguageString(IDS_FEHLER_IN) + strName;
    }
    else
        strText = LoadLanguageString(IDS_ABGEBROCHEN_OHNE_OBJEKT);
    strText += "\n";
    if (IstAbbruch())
        strText += LoadLanguageString(IDS_BERECHNUNG_ABGEBROCHEN) + "\n";
    const UINT nTextId = GetTextId(m_nCode);
    strText += "\n" + LoadLanguageString(nTextId);
    CDialogUmgebung::Get().ShowErrorText(nTextId, strText);
}
