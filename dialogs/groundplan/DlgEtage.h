// CDlgEtage: the name and heights of a new storey, or the heights of an existing one; in projects of
// several construction layers also the wall types of its exterior and interior walls. The dialog
// only checks the name (not empty; for a new storey not one the project already has) and hands the
// values back; the wall sheet creates or changes the storey. The last wall and floor types travel
// through "LetzteEingabe.ini" [Geschoss].
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/StringEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/String.h"

#include <functional>

class CDlgEtage : public CDlgTamrol
{
public:
    static constexpr const char* kSektion = "Geschoss";
    static constexpr const char* kAussenwandTyp = "Aussenwand_Typ";
    static constexpr const char* kInnenwandTyp = "Innenwand_Typ";
    static constexpr const char* kBodenTyp = "Boden_Typ";

    // Whether the project has a storey of that name (the project's FindeGeschoss).
    using NameVorhanden = std::function<bool(const CString&)>;

    // Edit mode 0 a new storey, 1 an existing one (its name cannot change). The template has wall
    // types in projects of several construction layers. A new storey's name is refused when
    // bVorhanden knows it.
    CDlgEtage(CWnd* pParentWnd, int nEditModus, BOOL bProjektArt2, NameVorhanden bVorhanden);

    BOOL OnInitDialog() override;
    virtual void AussenwandTypWaehlen();
    virtual void InnenwandTypWaehlen();
    virtual void BodenTypWaehlen();

    void SetName(const CString& name) { m_Name = String(name); }
    CString GetName() const { return m_Name.GetString(); }
    void SetUntereHoehe(double d) { m_UntereHoehe = Double(d); }
    void SetDeckenstaerke(double d) { m_Deckenstaerke = Double(d); }
    void SetWandhoehe(double d) { m_Wandhoehe = Double(d); }
    void SetInnenwandhoehe(double d) { m_Innenwandhoehe = Double(d); }

    Int m_TypenAenderbar{0};
    String m_Name;
    String m_AussenwandTyp;
    String m_InnenwandTyp;
    String m_BodenTyp;
    Double m_UntereHoehe;
    Double m_Deckenstaerke;
    Double m_Wandhoehe;
    Double m_Innenwandhoehe;

protected:
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    // The wall-type choice of a list kind into the type and its edit, for a new storey only.
    void WaehleTyp(int nListe, CStringEdit& edit, String& typ);
    // Checks the name and reads the values; FALSE keeps the dialog open.
    BOOL Uebernehmen();

    int m_nEditModus;
    NameVorhanden m_NameVorhanden;
    CStringEdit m_AussenTypEdit;
    CStringEdit m_InnenTypEdit;
    CStringEdit m_BodenTypEdit;
    CDblEdit m_HoehenEdits[4];
};
