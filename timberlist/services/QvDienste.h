// CQvDienste: what the timber list's rows and document ask of the program's main frame: the timber
// settings, the master data's class pairs and saw-mill lists, the list's modified mark and the file
// dialog. The main frame installs its own; while none is, the plain one answers the default
// settings, every pair valid and priced at 0, no saw-mill list and no prices, marks nothing and
// chooses no file.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/String.h"
#include "timberlist/masterdata/HolzVorgaben.h"
#include "timberlist/masterdata/SkGkInfo.h"

class CQvDoc;
class CRowHolz;
struct CQvPreisEinstellung;

class CQvDienste : public CInstallierbar<CQvDienste>
{
public:
    virtual ~CQvDienste() = default;

    virtual const CHolzVorgaben& GetHolzVorgaben() const { return m_Vorgaben; }
    // The pair's record; the master data makes one (valid only with quality class "-") when it
    // has none.
    virtual CSkGkInfo GetSkGkInfo(const CString& strSchnittKlasse, const CString& strQualitaetsKlasse)
    {
        return CSkGkInfo(strSchnittKlasse, strQualitaetsKlasse, true);
    }
    // Whether a valid pair matches the classes given (null: not given); false with neither.
    virtual bool IsKombinationGueltig(const CString* pSchnittKlasse, const CString* pQualitaetsKlasse) const
    {
        return pSchnittKlasse || pQualitaetsKlasse;
    }
    // The first saw-mill list that holds the row's pair; "-" and false when none does.
    virtual bool GetSwListeName(const CRowHolz& holz, CString& strName) const
    {
        (void)holz;
        strName = kKeineKlasse;
        return false;
    }
    // The main window's price settings (exchange rate and currency of the price columns); null
    // while there is no main window.
    virtual const CQvPreisEinstellung* GetPreise() const { return nullptr; }
    // Adds a cutting class the master data does not know yet.
    virtual void AddSKlasse(const CString& strText) { (void)strText; }
    // The classes of an imported row added where the master data lacks them, and their pair made
    // valid.
    virtual void AddKombination(const CString& strSchnittKlasse, const CString& strQualitaetsKlasse)
    {
        (void)strSchnittKlasse, (void)strQualitaetsKlasse;
    }
    // The list's rows and the master data made to agree after a list came in: rows without classes
    // get the defaults, the others' classes are added.
    virtual void AbgleichKlassen(CQvDoc& liste) { (void)liste; }
    // The list was changed (or saved): the document's modified flag, and the main window's title
    // shows it.
    virtual void SetListModified(bool bGeaendert) { (void)bGeaendert; }
    // The kinds of file the list is read from and written to.
    enum class Dateiart
    {
        kHolzliste,
        kHws,
        kHtml,
        kHundegger
    };
    // The file of that kind the user chooses in the program's file dialog (for saving: under the
    // proposed name); false when the user cancels.
    virtual bool AskFileName(bool bSpeichern, Dateiart art, const CString& strVorschlag, CString& strPfad)
    {
        (void)bSpeichern, (void)art, (void)strVorschlag, (void)strPfad;
        return false;
    }

private:
    CHolzVorgaben m_Vorgaben;
};

// The window title with the modified mark: one "*" at its end while the list is modified.
CString TitelMitAenderungsMarke(const CString& strTitel, bool bGeaendert);
