// What the document gives its project's storeys and ground plans (CGrundrissUmgebung): its own
// project and the active sheet's, the user's boxes, the application profile and the application's
// value that travels with a project; and the update of its views after a command
// (CAnsichtenNachfuehrung). The document installs it as both for its lifetime.
#pragma once

#include "model/groundplan/GrundrissUmgebung.h"
#include "model/services/AenderungsVermerk.h"

class CTamrolDoc;

class CDocumentGrundrissUmgebung : public CGrundrissUmgebung, public CAnsichtenNachfuehrung
{
public:
    explicit CDocumentGrundrissUmgebung(CTamrolDoc& document) : m_Document(document) {}

    CBauvorhaben* GetBauvorhaben() const override;
    CBauvorhaben* GetBlattBauvorhaben() const override;
    // The floor, ground-plan input and wall sheets.
    BOOL IstPruefendesBlattAktiv() const override;
    // Every view of the document rebuilds (hint 7).
    void AnsichtenNachfuehren(const SAenderungsVermerk& vermerk) override;
    void ZeigeHinweis(UINT nText, UINT nTitel) override;
    void ZeigeText(const CString& text) override;
    void ZeigeFehler(UINT nFehler, const CString& text) override;
    BOOL FrageOkAbbrechen(const CString& text) override;
    BOOL FrageJaNein(const CString& text) override;
    Antwort FrageJaNeinAbbrechen(const CString& text, UINT nTitel) override;
    void ZeigeTextMitTitel(const CString& text, const CString& titel) override;
    // Posts "Delete building ground" to the ground-plan input sheet; a failed post is told.
    void LeerenHausGrundLoeschen() override;
    // The ground-plan input sheet among the open sheets, and a command posted to its view.
    BOOL IstGrundeingabeOffen() const override;
    void GrundeingabeBefehl(UINT nBefehl) override;
    // The sheet's change is the document's.
    void GrundeingabeGeaendert() override;
    void GrundeingabeNeuZeichnen() override;
    // Hands the side to the open ground-plan input and posts it "delete handed-over side".
    void GrundeingabeSeiteLoeschen(CWand* pSeite) override;
    void GeschossInLeisteEintragen(const CGeschoss& geschoss) override;
    CString GetProfileString(const CString& section, const CString& key, const CString& standard) const override;
    void WriteProfileString(const CString& section, const CString& key, const CString& value) override;
    LONG GetAnwendungsWert() const override;
    void SetAnwendungsWert(LONG nWert) override;

private:
    CTamrolDoc& m_Document;
};
