// CGrundrissUmgebung: what the project record, its storeys and ground plans need of the program
// around them: the project of the document and of the active sheet, whether the active sheet is
// one that checks ground plans afresh on every call (floor, ground-plan input and wall sheets), the
// user's messages, the application profile and the application's value that travels with a
// project. The document installs its own; the plain one answers as a program without document,
// sheet, profile or user.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/String.h"

class CBauvorhaben;
class CGeschoss;
class CWand;

class CGrundrissUmgebung : public CInstallierbar<CGrundrissUmgebung>
{
public:
    virtual ~CGrundrissUmgebung() = default;

    // The project of the document; null without one.
    virtual CBauvorhaben* GetBauvorhaben() const { return nullptr; }
    // The project of the active sheet; null without a sheet.
    virtual CBauvorhaben* GetBlattBauvorhaben() const { return nullptr; }
    virtual BOOL IstPruefendesBlattAktiv() const { return FALSE; }
    // An information box of language texts: the text and its title.
    virtual void ZeigeHinweis(UINT nText, UINT nTitel) { (void)nText, (void)nTitel; }
    // A box of a text the model composed, captioned with the program's name.
    virtual void ZeigeText(const CString& text) { (void)text; }
    // A question box of a text the model composed with OK and Cancel; TRUE for OK. The plain one
    // answers OK.
    virtual BOOL FrageOkAbbrechen(const CString& text) { (void)text; return TRUE; }
    // A question box with Yes and No; TRUE for Yes. The plain one answers No, which keeps what is.
    virtual BOOL FrageJaNein(const CString& text)
    {
        (void)text;
        return FALSE;
    }
    // The answer to a Yes/No/Cancel question.
    enum Antwort
    {
        kJa,
        kNein,
        kAbbrechen
    };
    // A Yes/No/Cancel question box with a question icon and the language text as caption. The
    // plain one answers No, which keeps what is.
    virtual Antwort FrageJaNeinAbbrechen(const CString& text, UINT nTitel)
    {
        (void)text, (void)nTitel;
        return kNein;
    }
    // A box of a text with its own caption.
    virtual void ZeigeTextMitTitel(const CString& text, const CString& titel) { (void)text, (void)titel; }
    // The numbered error box: captioned with the program's name, " E:" and the number.
    virtual void ZeigeFehler(UINT nFehler, const CString& text) { (void)nFehler, (void)text; }
    // The ground-plan input sheet is asked to delete its ground plan, which lost its last side.
    virtual void LeerenHausGrundLoeschen() {}
    // Whether the ground-plan input sheet is open, and a command sent to it there.
    virtual BOOL IstGrundeingabeOffen() const { return FALSE; }
    virtual void GrundeingabeBefehl(UINT nBefehl) { (void)nBefehl; }
    // The open ground-plan input sheet: its change flag set, repainted. Nothing while it is not open.
    virtual void GrundeingabeGeaendert() {}
    virtual void GrundeingabeNeuZeichnen() {}
    // The side is handed to the ground-plan input, which deletes it (36242).
    virtual void GrundeingabeSeiteLoeschen(CWand* pSeite) { (void)pSeite; }
    // The storey entered into both lists of the main frame's storey bar, when there is one that
    // does not list it yet.
    virtual void GeschossInLeisteEintragen(const CGeschoss& geschoss) { (void)geschoss; }

    // The application profile; the plain one reads the defaults and keeps nothing.
    virtual CString GetProfileString(const CString& section, const CString& key, const CString& standard) const
    {
        (void)section, (void)key;
        return standard;
    }
    virtual void WriteProfileString(const CString& section, const CString& key, const CString& value)
    {
        (void)section, (void)key, (void)value;
    }
    // The application's value that a project carries from save to load.
    virtual LONG GetAnwendungsWert() const { return 0; }
    virtual void SetAnwendungsWert(LONG nWert) { (void)nWert; }
};
