/*
 * Lays out a title block as rows of cells and turns it into lines and texts. A build sets the
 * block up once, then walks the rows from the bottom up and the cells from the left; each cell
 * adds its objects to the block's list and returns its width, which places the next one. Position
 * and hit queries repeat that arithmetic, so a change to the layout has to be made in both places.
 * Cells reach their height and width through back pointers to row and block, which must be kept
 * current when either changes.
 */
#include "drawings/titleblock/ZKopf.h"

#include "core/ProgramExceptions.h"
#include "drawings/area/BereichsBlatt.h"
#include "drawings/area/ZusatzBereiche.h"
#include "graphics/objects/GOText.h"
#include "graphics/pens/FontTable.h"
#include "model/groundplan/Bauvorhaben.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/text/LanguageStrings.h"

#include <cstring>
#include <iterator>

IMPLEMENT_SERIAL(CZKopfCell, CRefObject, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(CZKopfRow, CRefObject, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(CZKopfZeichnung, CZeichnungProjektbeschreibung, VERSIONABLE_SCHEMA | 2)

namespace
{
// The language strings of the text macros, in command order.
constexpr UINT kMakroTexte[] = {
    IDS_ZKOPF_ART,       IDS_ZKOPF_BEZEICHNUNG, IDS_ZKOPF_DATUM, IDS_ZKOPF_NAME,  IDS_ZKOPF_ERSTELLT,
    IDS_ZKOPF_GEAENDERT, IDS_ZKOPF_TERMIN,      IDS_ZKOPF_FIRMA, IDS_ZKOPF_KUNDE, IDS_ZKOPF_PROJEKTINFO,
    IDS_ZKOPF_DATEINAME, IDS_ZKOPF_VERSION,     IDS_MASSSTAB};
// SetTextMakro indexes the table by command minus ID_ZKOPF_MAKRO_TYP, so there must be one entry
// per command, 13 in all. The check catches a wrong count but not a wrong order.
static_assert(std::size(kMakroTexte) == ID_ZKOPF_MAKRO_MASSSTAB - ID_ZKOPF_MAKRO_TYP + 1);

// The text alignment codes of a cell's text at its middle left, centre and middle right, and the
// code of a text at the model origin.
constexpr DWORD kTextLinks = 392;
constexpr DWORD kTextMitte = 400;
constexpr DWORD kTextRechts = 416;
// The three aligned codes are this value plus the cell's alignment value: 384 + 8 = 392, 384 + 16
// = 400 and 384 + 32 = 416.
constexpr DWORD kTextOhne = 384;
constexpr int kTextArt = 2;
constexpr WORD kStift = 0;
constexpr WORD kLayer = 1;

CPunkt ZuModell(const CArbeitsBereich& bereich, const CPunkt2D& blatt)
{
    return bereich.RueckProjektion(bereich.BlattZuWelt(blatt), 0.0);
}

// The address line of an automatic kind; unchanged (nullopt) where the record's switches say so.
// The company's kinds come first, four per record.
std::optional<CString> AdressZeile(const CBauvorhaben& projekt, UINT nArt)
{
    const bool bKunde = nArt >= ID_ZKOPF_KUNDE_ART;
    const CTransferAdresse& adresse = bKunde ? projekt.m_KundenAdresse : projekt.m_FirmenAdresse;
    const bool bInGebrauch = (bKunde ? projekt.m_bKundenAdresse : projekt.m_bFirmenAdresse) != 0;
    const UINT nZeile = (nArt - ID_ZKOPF_FIRMA_ART) % 4;
    const auto& texte = adresse.m_Texte;
    const auto& zeigen = adresse.m_nAnzeige;
    if (!bInGebrauch)
    {
        // Without the record, the customer's name falls back on the project's customer text.
        if (bKunde && nZeile == 1)
            return projekt.m_Beschreibung[CBauvorhaben::kKundenText];
        return std::nullopt;
    }
    switch (nZeile)
    {
    // A switched-off first line returns an empty string and so clears the cell, whereas the other
    // switched-off lines return nullopt and leave the cell's text standing.
    case 0:
        return zeigen[CTransferAdresse::kZeigeBetriebsform] ? texte[CTransferAdresse::kBetriebsform]
                                                            : CString();
    case 1:
        if (!zeigen[CTransferAdresse::kZeigeName])
            return std::nullopt;
        return texte[CTransferAdresse::kVorname] + " " + texte[CTransferAdresse::kName];
    case 2:
        if (!zeigen[CTransferAdresse::kZeigeStrasse])
            return std::nullopt;
        return texte[CTransferAdresse::kStrasse];
    default:
        if (!zeigen[CTransferAdresse::kZeigeOrt])
            return std::nullopt;
        return texte[CTransferAdresse::kPlz] + " " + texte[CTransferAdresse::kOrt];
    }
}

// A copy of the program's drawing font: the first font of the font table.
CRefPointer<CLogfont> StandardSchrift()
{
    CRefPointer<CLogfont> pSchrift(new CLogfont);
    ENUMLOGFONTEX daten = pSchrift->GetDaten();
    const CString& name = CFontTable::Get().GetFontInfo(0).m_strFace;
    // Only the face name comes from the font table; everything else stays as a new CLogfont sets
    // it. The copy is limited to LF_FACESIZE - 1 characters because lfFaceName is a fixed array
    // that needs room for its terminator.
    std::strncpy(daten.elfLogFont.lfFaceName, name.GetString(), LF_FACESIZE - 1);
    return CRefPointer<CLogfont>(new CLogfont(&daten));
}
} // namespace

// ---- CZKopfCell

CZKopfCell::CZKopfCell() = default;

CZKopfCell::CZKopfCell(CZKopfZeichnung* pKopf, CZKopfRow* pZeile, double dAnteil, int nRahmen)
    : m_pKopf(pKopf), m_pZeile(pZeile)
{
    // The defaults have to come first, since SetStandard also writes the share and the borders and
    // would overwrite the arguments.
    SetStandard();
    m_dAnteil = dAnteil;
    m_nRahmen = nRahmen;
}

CZKopfCell::CZKopfCell(CZKopfZeichnung* pKopf, CZKopfRow* pZeile, const CZKopfCell& quelle)
    : m_pKopf(pKopf), m_pZeile(pZeile)
{
    SetStandard();
    m_dAnteil = quelle.m_dAnteil;
    m_nRahmen = quelle.m_nRahmen;
    m_nAusrichtung = quelle.m_nAusrichtung;
    m_nAutoText = quelle.m_nAutoText;
}

void CZKopfCell::SetStandard()
{
    // Text, text height and automatic kind are not touched, so calling this on a filled cell does
    // not empty it.
    m_dAnteil = 0.0;
    m_nRahmen = RAHMEN_ALLE;
    m_nAusrichtung = AUSRICHTUNG_MITTE;
    m_pSchrift = StandardSchrift();
}

CZKopfRow* CZKopfCell::GetZeile() const
{
    return m_pZeile;
}

CZKopfZeichnung* CZKopfCell::GetKopf() const
{
    return m_pKopf;
}

void CZKopfCell::SetEigner(CZKopfZeichnung* pKopf, CZKopfRow* pZeile)
{
    m_pKopf = pKopf;
    m_pZeile = pZeile;
}

void CZKopfCell::SetTextAusResource(UINT nID)
{
    m_Text = LoadLanguageString(nID);
    // With the kind cleared, a later AktualisiereAutoText finds nothing to fill and the fixed text
    // survives. SetText, by contrast, leaves the kind in place.
    m_nAutoText = 0;
}

void CZKopfCell::SetTextMakro(UINT nBefehl)
{
    // A command outside the range changes nothing, not even the automatic kind. Inside it, 20132
    // picks entry 0 and 20144 entry 12.
    if (nBefehl >= ID_ZKOPF_MAKRO_TYP && nBefehl <= ID_ZKOPF_MAKRO_MASSSTAB)
        SetTextAusResource(kMakroTexte[nBefehl - ID_ZKOPF_MAKRO_TYP]);
}

void CZKopfCell::SetAutoText(UINT nBefehl)
{
    // The kind is stored before the refill because AktualisiereAutoText chooses its source from
    // it. It stays stored even if no project is available to supply the text.
    m_nAutoText = nBefehl;
    AktualisiereAutoText();
}

void CZKopfCell::AktualisiereAutoText()
{
    switch (m_nAutoText)
    {
    case ID_ZKOPF_VERSION:
        m_Text = CBauvorhaben::kProgrammVersion;
        return;
    case ID_ZKOPF_MASSSTAB:
    {
        // The scale is the text of the area that shows the block, not a project value, so it is
        // handled before the project lookup. Without a block or an area the text becomes empty.
        const CZKopfBereich* pBereich = m_pKopf ? m_pKopf->GetKopfBereich() : nullptr;
        m_Text = pBereich ? pBereich->GetText() : CString();
        return;
    }
    default:
        break;
    }
    const CBauvorhaben* pProjekt = GetBauvorhaben();
    // Without a project the kinds below keep the text they already have.
    if (!pProjekt)
        return;
    if (m_nAutoText >= ID_ZKOPF_FIRMA_ART && m_nAutoText <= ID_ZKOPF_KUNDE_ORT)
    {
        if (const std::optional<CString> zeile = AdressZeile(*pProjekt, m_nAutoText))
            m_Text = *zeile;
    }
    else if (m_nAutoText == ID_ZKOPF_TERMIN)
        m_Text = LoadLanguageString(IDS_ZKOPF_TERMIN) + pProjekt->m_Beschreibung[CBauvorhaben::kTermin];
    else if (m_nAutoText == ID_ZKOPF_DATEI)
        m_Text = pProjekt->m_strDateiName;
}

void CZKopfCell::SetSchrift(const CLogfont* pSchrift)
{
    // The cell keeps its own copy, so later changes to the caller's font do not reach it. Null
    // removes the font, and BaueGO then creates the text with the pen instead.
    m_pSchrift = pSchrift ? new CLogfont(*pSchrift) : nullptr;
}

void CZKopfCell::LoescheZelle()
{
    // The row clears m_pZeile during the call and may drop the last reference to this cell, so
    // nothing here may use the cell afterwards.
    if (CZKopfRow* pZeile = m_pZeile)
        pZeile->LoescheZelle(this);
}

double CZKopfCell::GetBreite() const
{
    // The share is a percentage of the block's width: 33.333 of a block 0.075 wide gives about
    // 0.025. A cell without a block has width 0.
    return (m_pKopf ? m_pKopf->GetBreite() : 0.0) * m_dAnteil * 0.01;
}

double CZKopfCell::BaueGO(const CPunkt2D& pos, const CArbeitsBereich* pBereich)
{
    const double dBreite = GetBreite();
    // File name and scale are refilled on each build; the other kinds show the text from their
    // last fill.
    if (m_nAutoText == ID_ZKOPF_DATEI || m_nAutoText == ID_ZKOPF_MASSSTAB)
        AktualisiereAutoText();
    // The width is returned even when nothing can be built, because the caller uses it to place
    // the next cell.
    if (!m_pKopf || !pBereich)
        return dBreite;
    const double h = m_pZeile ? m_pZeile->GetHoehe() : 0.0;
    // All points are worked out in sheet units and converted one by one, so width and height are
    // never added to a model coordinate. On the sheet y grows upwards, hence the top edge at pos.y
    // + h.
    const CPunkt untenLinks = ZuModell(*pBereich, pos);
    const CPunkt untenRechts = ZuModell(*pBereich, CPunkt2D(pos.x + dBreite, pos.y));
    const CPunkt obenLinks = ZuModell(*pBereich, CPunkt2D(pos.x, pos.y + h));
    const CPunkt obenRechts = ZuModell(*pBereich, CPunkt2D(pos.x + dBreite, pos.y + h));
    const CPunkt mitteLinks = ZuModell(*pBereich, CPunkt2D(pos.x, pos.y + h / 2));
    const CPunkt mitteRechts = ZuModell(*pBereich, CPunkt2D(pos.x + dBreite, pos.y + h / 2));
    const CPunkt mitte = ZuModell(*pBereich, CPunkt2D(pos.x + dBreite / 2, pos.y + h / 2));

    CGraphObjArray& liste = m_pKopf->GetGOListe();
    // Each bit draws one edge on its own: 11 is 1 + 2 + 8 and gives left, right and bottom but no
    // top.
    if (m_nRahmen & RAHMEN_LINKS)
        liste.AddLinie(kStift, kLayer, obenLinks, untenLinks);
    if (m_nRahmen & RAHMEN_RECHTS)
        liste.AddLinie(kStift, kLayer, untenRechts, obenRechts);
    if (m_nRahmen & RAHMEN_OBEN)
        liste.AddLinie(kStift, kLayer, obenRechts, obenLinks);
    if (m_nRahmen & RAHMEN_UNTEN)
        liste.AddLinie(kStift, kLayer, untenRechts, untenLinks);

    // The alignment is compared as a whole value, not bit by bit. Any other value, such as the 0
    // of a default-constructed cell, leaves the point and code at their defaults.
    CPunkt ort;
    DWORD dwAusrichtung = kTextOhne;
    if (m_nAusrichtung == AUSRICHTUNG_LINKS)
        ort = mitteLinks, dwAusrichtung = kTextLinks;
    else if (m_nAusrichtung == AUSRICHTUNG_MITTE)
        ort = mitte, dwAusrichtung = kTextMitte;
    else if (m_nAusrichtung == AUSRICHTUNG_RECHTS)
        ort = mitteRechts, dwAusrichtung = kTextRechts;
    CGOText* pText =
        m_pSchrift ? new CGOText(pBereich, kTextArt, RGB(0, 0, 0), kLayer, *m_pSchrift, m_Text, ort, 0.0,
                                 dwAusrichtung, 0)
                   : new CGOText(pBereich, kTextArt, kStift, kLayer, m_Text, ort, 0.0, 1, dwAusrichtung, 0);
    pText->SetHoehe(m_dTexthoehe);
    m_pKopf->AddGO(pBereich, pText);
    return dBreite;
}

// ---- CZKopfRow

CZKopfRow::CZKopfRow() = default;

CZKopfRow::CZKopfRow(CZKopfZeichnung* pKopf, const CZKopfRow& quelle)
    : m_pKopf(pKopf), m_dHoehe(quelle.m_dHoehe)
{
    // New cells are made rather than shared, because a cell can point back to only one row and one
    // block.
    for (int i = 0; i < quelle.GetAnzahlZellen(); ++i)
        m_Zellen.Add(new CZKopfCell(pKopf, this, *quelle.GetZelle(i)));
}

CZKopfRow::CZKopfRow(CZKopfZeichnung* pKopf, double dHoehe, int nRahmen) : m_pKopf(pKopf), m_dHoehe(dHoehe)
{
    m_Zellen.Add(new CZKopfCell(pKopf, this, 100.0, nRahmen));
}

CZKopfCell* CZKopfRow::GetZelle(int n) const
{
    return n >= 0 && n < m_Zellen.GetSize() ? m_Zellen.GetAt(n) : nullptr;
}

CZKopfZeichnung* CZKopfRow::GetKopf() const
{
    return m_pKopf;
}

void CZKopfRow::SetKopf(CZKopfZeichnung* pKopf)
{
    m_pKopf = pKopf;
    // Each cell holds its own pointer to the block and takes its width from there, so changing the
    // row's pointer alone would leave the cells measuring against the old block.
    for (int i = 0; i < m_Zellen.GetSize(); ++i)
        m_Zellen.GetAt(i)->SetEigner(pKopf, this);
}

void CZKopfRow::Teile(const CZKopfCell& vorlage, int n)
{
    if (n < 1)
        return;
    // The template may be a cell of this row, as in Reset, and RemoveAll can destroy it. Its
    // borders must therefore be read first.
    const int nRahmen = vorlage.GetRahmen();
    m_Zellen.RemoveAll();
    for (int i = 0; i < n; ++i)
        m_Zellen.Add(new CZKopfCell(m_pKopf, this, 100.0 / n, nRahmen));
}

void CZKopfRow::TeileZelle(const CZKopfCell& zelle, int n)
{
    const int nIndex = m_Zellen.Find(&zelle);
    if (nIndex < 0 || n < 1)
        return;
    // Share and borders are read before RemoveAt, which can destroy the cell. The new shares add
    // up to the old one, so the row's total stays put: a cell of 50 split in two gives 25 and 25.
    const double dAnteil = zelle.GetAnteil() / n;
    const int nRahmen = zelle.GetRahmen();
    m_Zellen.RemoveAt(nIndex);
    for (int i = 0; i < n; ++i)
        m_Zellen.InsertAt(nIndex + i, new CZKopfCell(m_pKopf, this, dAnteil, nRahmen));
}

void CZKopfRow::UebernimmZellen(const CZKopfRow& vorlage)
{
    // The template may be this row: the new cells are made before the old ones go.
    CRefObjectArray<CZKopfCell> neu(0);
    for (int i = 0; i < vorlage.GetAnzahlZellen(); ++i)
    {
        const CZKopfCell& quelle = *vorlage.GetZelle(i);
        // This constructor carries over only share and borders, so the new cells start with empty
        // text, centred, with the default font and no automatic kind.
        neu.Add(new CZKopfCell(m_pKopf, this, quelle.GetAnteil(), quelle.GetRahmen()));
    }
    m_Zellen.Copy(neu);
}

void CZKopfRow::Normalisiere()
{
    const int n = m_Zellen.GetSize();
    if (n == 0)
        return;
    double dSumme = 0.0;
    for (int i = 0; i < n - 1; ++i)
        dSumme += m_Zellen.GetAt(i)->GetAnteil();
    // With shares 33.333 and 50 the last becomes 66.667; a single cell becomes 100.
    m_Zellen.GetAt(n - 1)->SetAnteil(100.0 - dSumme);
}

void CZKopfRow::LoescheZelle(CZKopfCell* pZelle)
{
    const int nIndex = m_Zellen.Find(pZelle);
    if (nIndex < 0)
        return;
    // Holds the cell beyond RemoveAt, since its owner pointers and its share are still used below.
    const CRefPointer<CZKopfCell> halten(pZelle);
    m_Zellen.RemoveAt(nIndex);
    pZelle->SetEigner(nullptr, nullptr);
    if (const int n = m_Zellen.GetSize(); n > 0)
    {
        CZKopfCell* pLetzte = m_Zellen.GetAt(n - 1);
        // The share goes to the last cell wherever the gap was, which keeps the total: removing
        // the first of 25, 25 and 50 leaves 25 and 75. Removing the only cell leaves an empty row.
        pLetzte->SetAnteil(pLetzte->GetAnteil() + pZelle->GetAnteil());
    }
}

// ---- CZKopfZeichnung

CZKopfZeichnung::CZKopfZeichnung() = default;

CArbeitsZeichnung* CZKopfZeichnung::Clone() const
{
    CZKopfZeichnung* pKopie = KopieMitBezuegen<CZKopfZeichnung>();
    pKopie->m_dBreite = m_dBreite;
    // Marking the copy as set up keeps InitEinmal from replacing the copied width with the
    // standard one at its first build.
    pKopie->m_bInitialisiert = 1;
    for (int i = 0; i < m_Zeilen.GetSize(); ++i)
        pKopie->m_Zeilen.Add(new CZKopfRow(pKopie, *m_Zeilen.GetAt(i)));
    return pKopie;
}

void CZKopfZeichnung::GetGroesse(double& dBreite, double& dHoehe) const
{
    dBreite = m_dBreite;
    dHoehe = 0.0;
    for (int i = 0; i < m_Zeilen.GetSize(); ++i)
        dHoehe += m_Zeilen.GetAt(i)->GetHoehe();
}

BOOL CZKopfZeichnung::GetRect(const CArbeitsBereich*, CRect2D& rect)
{
    double dBreite = 0.0, dHoehe = 0.0;
    GetGroesse(dBreite, dHoehe);
    // This is the size only, placed at the origin; the position on the sheet comes from the area's
    // anchor.
    rect = CRect2D(0.0, 0.0, dBreite, dHoehe);
    return TRUE;
}

CZKopfRow* CZKopfZeichnung::GetZeile(int n) const
{
    return n >= 0 && n < m_Zeilen.GetSize() ? m_Zeilen.GetAt(n) : nullptr;
}

void CZKopfZeichnung::AddZeilen(int n, double dHoehe)
{
    FuegeZeilenEin(m_Zeilen.GetSize(), n, dHoehe);
}

void CZKopfZeichnung::FuegeZeilenEin(int nIndex, int n, double dHoehe)
{
    // An index equal to the row count is valid and appends, which AddZeilen relies on. The area is
    // not refitted here, unlike in Reset.
    if (nIndex < 0 || nIndex > m_Zeilen.GetSize())
        return;
    for (int i = 0; i < n; ++i)
        m_Zeilen.InsertAt(nIndex + i, new CZKopfRow(this, dHoehe, CZKopfCell::RAHMEN_ALLE));
}

void CZKopfZeichnung::LoescheZeile(CZKopfRow* pZeile)
{
    const int nIndex = m_Zeilen.Find(pZeile);
    // The last remaining row cannot be removed, and a row from another block is ignored.
    if (nIndex < 0 || m_Zeilen.GetSize() < 2)
        return;
    m_Zeilen.RemoveAt(nIndex);
}

CZKopfRow* CZKopfZeichnung::GetVorigeZeile(const CZKopfRow* pZeile) const
{
    const int nIndex = m_Zeilen.Find(pZeile);
    return nIndex > 0 ? m_Zeilen.GetAt(nIndex - 1) : nullptr;
}

CZKopfRow* CZKopfZeichnung::GetNaechsteZeile(const CZKopfRow* pZeile) const
{
    const int nIndex = m_Zeilen.Find(pZeile);
    // The test for a negative index matters: an unknown row gives -1, and -1 + 1 would wrongly
    // answer row 0.
    return nIndex >= 0 && nIndex + 1 < m_Zeilen.GetSize() ? m_Zeilen.GetAt(nIndex + 1) : nullptr;
}

void CZKopfZeichnung::SammleZellen(CRefObjectArray<CZKopfCell>& zellen) const
{
    for (int i = 0; i < m_Zeilen.GetSize(); ++i)
    {
        const CZKopfRow& zeile = *m_Zeilen.GetAt(i);
        for (int k = 0; k < zeile.GetAnzahlZellen(); ++k)
            zellen.Add(zeile.GetZelle(k));
    }
}

BOOL CZKopfZeichnung::GetZellenPosition(const CZKopfCell* pZelle, CPunkt2D& p) const
{
    const CZKopfRow* pZeile = pZelle ? pZelle->GetZeile() : nullptr;
    const int nZeile = m_Zeilen.Find(pZeile);
    const int nZelle = nZeile >= 0 ? pZeile->FindeZelle(pZelle) : -1;
    if (nZelle < 0 || !m_pBereich)
        return FALSE;
    const CPunkt2D& anker = m_pBereich->GetAnker();
    // The anchor is the lower right corner, so the left edge lies one block width before it. Rows
    // with a higher index lie below and raise y: in the default block, cell 1 of row 16 sits about
    // 0.05 left of the anchor and 0.0039 above it. BuildGOArray must arrive at the same place.
    p = CPunkt2D(anker.x - m_dBreite, anker.y);
    for (int i = m_Zeilen.GetSize() - 1; i > nZeile; --i)
        p.y += m_Zeilen.GetAt(i)->GetHoehe();
    for (int k = 0; k < nZelle; ++k)
        p.x += pZeile->GetZelle(k)->GetBreite();
    return TRUE;
}

BOOL CZKopfZeichnung::GetZellenRechteck(const CZKopfCell* pZelle, CRect2D& r) const
{
    CPunkt2D p;
    if (!GetZellenPosition(pZelle, p))
        return FALSE;
    r = CRect2D(p.x, p.y, p.x + pZelle->GetBreite(), p.y + pZelle->GetZeile()->GetHoehe());
    return TRUE;
}

CZKopfCell* CZKopfZeichnung::GetZelleAnPunkt(const POINT& pt) const
{
    const CBereichsBlatt* pBlatt = m_pBereich ? m_pBereich->GetBereichsBlatt() : nullptr;
    if (!pBlatt)
        return nullptr;
    // The device point is converted once and then compared with the cells in sheet units, the same
    // units in which GetZellenRechteck answers.
    const CPunkt2D p = pBlatt->GeraetZuBlatt(pt.x, pt.y);
    for (int i = 0; i < m_Zeilen.GetSize(); ++i)
    {
        const CZKopfRow& zeile = *m_Zeilen.GetAt(i);
        for (int k = 0; k < zeile.GetAnzahlZellen(); ++k)
        {
            CRect2D r;
            if (GetZellenRechteck(zeile.GetZelle(k), r) && r.Enthaelt(p, FALSE))
                return zeile.GetZelle(k);
        }
    }
    return nullptr;
}

void CZKopfZeichnung::Reset()
{
    using C = CZKopfCell;
    m_Zeilen.RemoveAll();
    m_dBreite = kStandardBreite;
    // Borders of the rows from the top; row 11 keeps only its left border.
    constexpr int kRahmen[kStandardZeilen] = {15, 15, 15, 15, 7, 3, 3, 11, 7, 3, 1, 11, 7, 3, 11, 7, 15, 15};
    AddZeilen(kStandardZeilen, kStandardZeilenHoehe);
    // Borders are set while each row still has one cell, because Teile below copies them to the
    // cells it creates.
    for (int i = 0; i < kStandardZeilen; ++i)
        m_Zeilen.GetAt(i)->GetZelle(0)->SetRahmen(kRahmen[i]);
    const auto zelle = [this](int nZeile, int nZelle) -> CZKopfCell&
    {
        CZKopfCell* pZelle = m_Zeilen.GetAt(nZeile)->GetZelle(nZelle);
        if (!pZelle)
            ThrowNullPointer();
        return *pZelle;
    };
    for (int nZeile = 1; nZeile <= 3; ++nZeile)
        m_Zeilen.GetAt(nZeile)->Teile(zelle(nZeile, 0), 3);
    zelle(1, 1).SetTextAusResource(IDS_ZKOPF_DATUM);
    zelle(1, 2).SetTextAusResource(IDS_ZKOPF_NAME);
    zelle(2, 0).SetTextAusResource(IDS_ZKOPF_ERSTELLT);
    zelle(3, 0).SetTextAusResource(IDS_ZKOPF_GEAENDERT);
    // Row 4 takes the first company kind and each following kind the next row, so the company
    // fills rows 4 to 7 and the customer rows 8 to 11.
    for (UINT nArt = ID_ZKOPF_FIRMA_ART; nArt <= ID_ZKOPF_KUNDE_ORT; ++nArt)
        zelle(static_cast<int>(4 + nArt - ID_ZKOPF_FIRMA_ART), 0).SetAutoText(nArt);
    zelle(15, 0).SetAutoText(ID_ZKOPF_DATEI);
    for (int nZeile = 16; nZeile <= 17; ++nZeile)
    {
        CZKopfRow& zeile = *m_Zeilen.GetAt(nZeile);
        zeile.Teile(zelle(nZeile, 0), 2);
        // Teile leaves 50 and 50; the first cell is cut to 33.333 and Normalisiere then gives the
        // second 66.667.
        zelle(nZeile, 0).SetAnteil(33.333);
        zeile.Normalisiere();
    }
    // Dropping this bottom edge and the top edge of the cell below joins the two into one box,
    // with the scale's label above its value.
    zelle(16, 0).SetRahmen(C::RAHMEN_ALLE & ~C::RAHMEN_UNTEN);
    zelle(16, 0).SetTextAusResource(IDS_MASSSTAB);
    zelle(16, 1).SetAutoText(ID_ZKOPF_TERMIN);
    zelle(17, 0).SetRahmen(C::RAHMEN_ALLE & ~C::RAHMEN_OBEN);
    zelle(17, 0).SetAutoText(ID_ZKOPF_MASSSTAB);
    zelle(17, 1).SetAutoText(ID_ZKOPF_VERSION);
    // Comes last so that the area is fitted to the finished rows and width.
    if (m_pBereich)
        m_pBereich->PasseGroesseAn();
}

void CZKopfZeichnung::InitEinmal(CZKopfBereich* pBereich)
{
    // Later builds stop here, so a width set after the first set-up is kept.
    if (m_bInitialisiert)
        return;
    m_dBreite = kStandardBreite;
    if (m_Zeilen.GetSize() == 0)
        Reset();
    if (pBereich)
        pBereich->PasseGroesseAn();
    m_bInitialisiert = 1;
}

BOOL CZKopfZeichnung::BuildGOArray(const CArbeitsBereich* pBereich)
{
    m_nBuildStatus = 0;
    // The block fits the area it hangs from: the area's placement is the block's to set.
    auto* pKopfBereich = const_cast<CZKopfBereich*>(dynamic_cast<const CZKopfBereich*>(pBereich));
    if (!pKopfBereich)
        return FALSE;
    InitEinmal(pKopfBereich);
    // Must follow InitEinmal, which may still set the width and create the rows used below.
    const CPunkt2D& anker = pKopfBereich->GetAnker();
    CPunkt2D p(anker.x - m_dBreite, anker.y);
    // Rows are stored from the top but stacked from the anchor upwards, so the loop runs
    // backwards. Each row starts again at the left edge.
    for (int i = m_Zeilen.GetSize() - 1; i >= 0; --i)
    {
        CZKopfRow& zeile = *m_Zeilen.GetAt(i);
        double x = p.x;
        for (int k = 0; k < zeile.GetAnzahlZellen(); ++k)
            x += zeile.GetZelle(k)->BaueGO(CPunkt2D(x, p.y), pBereich);
        p.y += zeile.GetHoehe();
    }
    return TRUE;
}
