/*
 * Turns texture paths into names relative to the program's texture folder. ImOrdner and Uebernimm
 * share one folder test, so a name that one would hide is also refused by the other.
 */
#include "dialogs/members/TexturWahl.h"

#include "dialogs/general/DialogFrame.h"
#include "graphics/TexturName.h"
#include "platform/base/MessageBox.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/String.h"
#include "values/target/DialogTarget.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The texture folder among the program's folders.
constexpr int kTexturOrdner = 16;

CString Ordner()
{
    return CDialogFrame::Get().GetPfad(kTexturOrdner, TRUE);
}
} // namespace

CString TexturWahl::ImOrdner(const CString& strPfad)
{
    CString strName;
    return TexturNameImOrdner(strPfad, Ordner(), strName) ? strName : CString();
}

bool TexturWahl::Uebernimm(CDialogTarget& ziel, PfadString& wert, CString& strAngenommen)
{
    CString strName;
    // strName is copied out only on success, so a refused path cannot overwrite the name taken
    // before.
    const bool bAngenommen = TexturNameImOrdner(wert.m_Text, Ordner(), strName) != FALSE;
    if (bAngenommen)
        strAngenommen = strName;
    else
        ziel.ShowInvalidValue(LoadLanguageString(IDS_TEXTUR_AUSSERHALB), wert.m_Text, MB_OK | MB_ICONWARNING,
                              0);
    // After a refusal strAngenommen still holds the earlier name, so this line replaces the
    // rejected path in the field.
    wert = strAngenommen;
    ziel.Refresh();
    return bAngenommen;
}
