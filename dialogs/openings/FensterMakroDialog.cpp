/*
 * Edits a window macro's measures in dialogs of three or four number fields. The constructors load
 * the macro's values into m_Werte, and OnOK writes them back by the same indices, so both must
 * keep one order.
 */
#include "dialogs/openings/FensterMakroDialog.h"

#include "model/openings/FensterMakro.h"
#include "sprache/common/ids/OpeningIds.h"
#include "sprache/common/ids/UnitIds.h"

CFensterMakroDialog::CFensterMakroDialog(CFensterMakro& makro, BOOL bErstellen, CWnd* pParentWnd)
    : CDlgValue3(pParentWnd), m_Makro(makro)
{
    m_nTitel = bErstellen ? IDS_FENSTERMAKRO_ERSTELLEN : IDS_FENSTERMAKRO_BEARBEITEN;
    m_Texte = {IDS_FENSTER_BREITE, IDS_FENSTER_LAENGE, IDS_FENSTER_OBERE_HOEHE};
    m_Einheiten = {IDS_UNIT_FIELD_METRE, IDS_UNIT_FIELD_METRE, IDS_UNIT_FIELD_METRE};
    m_Werte = {makro.m_Breite, makro.m_Laenge, makro.m_Hoehe};
    // One flag for each entry of m_Werte: width and length must be positive, the height need not
    // be.
    m_Positiv = {true, true, false};
}

void CFensterMakroDialog::OnOK()
{
    CDlgValue3::OnOK();
    m_Makro.SetMasse(m_Werte[0], m_Werte[1], m_Werte[2]);
}

CDachFensterMakroDialog::CDachFensterMakroDialog(CFensterMakro& makro, BOOL bErstellen, CWnd* pParentWnd)
    : CDlgValue4(pParentWnd), m_Makro(makro)
{
    m_nTitel = bErstellen ? IDS_DACHFENSTERMAKRO_ERSTELLEN : IDS_DACHFENSTERMAKRO_BEARBEITEN;
    m_Texte = {IDS_FENSTER_BREITE, IDS_FENSTER_LAENGE, IDS_DACHFENSTER_MAX_HOEHE,
               IDS_DACHFENSTER_UNTERER_LATTENABSTAND};
    // Index 3 is the lower lath distance, the one value SetMasse does not take; OnOK assigns it by
    // itself.
    m_Werte = {makro.m_Breite, makro.m_Laenge, makro.m_Hoehe, Double(makro.GetUntererLattenabstand())};
    m_Positiv = {true, true, false, false};
}

void CDachFensterMakroDialog::OnOK()
{
    CDlgValue4::OnOK();
    m_Makro.SetMasse(m_Werte[0], m_Werte[1], m_Werte[2]);
    m_Makro.m_dUntererLattenabstand = m_Werte[3];
}
