// What the document gives its project's storeys and ground plans (CGrundrissUmgebung): its own
// project and the active sheet's, the redraw of its views, the user's boxes, the application
// profile and the application's value that travels with a project. The document installs it for
// its lifetime.
#pragma once

#include "model/groundplan/GrundrissUmgebung.h"

class CTamrolDoc;

class CDocumentGrundrissUmgebung : public CGrundrissUmgebung
{
public:
    explicit CDocumentGrundrissUmgebung(CTamrolDoc& document) : m_Document(document) {}

    CBauvorhaben* GetBauvorhaben() const override;
    CBauvorhaben* GetBlattBauvorhaben() const override;
    // The floor, ground-plan input and wall sheets.
    BOOL IstPruefendesBlattAktiv() const override;
    void AnsichtenAktualisieren() override;
    void ZeigeHinweis(UINT nText, UINT nTitel) override;
    void ZeigeText(const CString& text) override;
    void ZeigeWarnung(const CString& text, const CString& titel) override;
    void ZeigeFehler(UINT nFehler, const CString& text) override;
    BOOL FrageOkAbbrechen(const CString& text) override;
    BOOL FrageJaNein(const CString& text) override;
    // Posts "Delete building ground" to the ground-plan input sheet; a failed post is told.
    void LeerenHausGrundLoeschen() override;
    // The ground-plan input sheet among the open sheets, and a command posted to its view.
    BOOL IstGrundeingabeOffen() const override;
    void GrundeingabeBefehl(UINT nBefehl) override;
    CString GetProfileString(const CString& section, const CString& key, const CString& standard) const override;
    void WriteProfileString(const CString& section, const CString& key, const CString& value) override;
    LONG GetAnwendungsWert() const override;
    void SetAnwendungsWert(LONG nWert) override;

private:
    CTamrolDoc& m_Document;
};
