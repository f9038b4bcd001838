/*
 * Keeps the failure code and identity of a roof intersection and turns them into a message for the
 * user. SetFehler stores a new state, passes a real error on to CParameter and, if reporting is
 * enabled, lets Melde compose and show the text.
 */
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

// Searched from front to back by code, so gaps do not matter. Several codes may share a text, as
// 592 and 593 do; a code without an entry gets the internal error text.
constexpr SFehlerText kTexte[] = {{528, IDS_AM_EINSATZ_ANGEHOBEN},     {529, IDS_AM_STUFENBEGINN},
                                  {530, IDS_AM_FLAECHE_OFFEN},         {592, IDS_AM_FALSCHES_PROFIL},
                                  {593, IDS_AM_FALSCHES_PROFIL},       {594, IDS_AM_WINKEL_NULL_ODER_180},
                                  {595, IDS_AM_KEINE_SCHNITTKANTE},    {596, IDS_AM_KEINE_EINSATZFLAECHE},
                                  {597, IDS_AM_FEHLER_VERBUND_KLASSE}, {598, IDS_AM_FEHLER_VERBUND},
                                  {599, IDS_AM_KEIN_EREIGNIS},         {600, IDS_AM_KEINE_STEIGENDE_KETTE}};
} // namespace

CAMException::CAMException(const CAMException& andere)
    : CException(), m_pKennung(andere.m_pKennung), m_nCode(andere.m_nCode), m_bMelden(andere.m_bMelden)
{
}

CAMException& CAMException::operator=(const CAMException& andere)
{
    // Only the pointer to the identity is taken over, so both exceptions then refer to the same
    // object.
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
    // The previous code is returned and also prevents repeated messages: 594 after 594 stays
    // silent, though the identity is still updated.
    const int nVorher = m_nCode;
    m_nCode = nCode;
    // Code 0 clears the identity too, but is not passed to CParameter, so an error recorded there
    // is not reset from here.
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
