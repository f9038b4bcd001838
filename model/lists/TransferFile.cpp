/*
 * Reads and writes the line form of the transfer file. Values pass through ReadString and
 * WriteString, which alone handle line ends and the two replacement bytes; the number methods
 * convert on top of them, and the record methods call both in a fixed order. That order must be
 * the same in reading and writing, since a line carries no name. An object either reads or writes
 * for its whole life, as its constructor chose. A writer has to end with Close to learn of a late
 * failure, because the destructor reports none.
 */
#include "model/lists/TransferFile.h"

#include "model/lists/TransferAdresse.h"
#include "model/lists/TransferSaetze.h"
#include "platform/base/Path.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace
{
// The characters of a line before its line end.
constexpr std::size_t kZeilenGrenze = 4094;
// These are the versions the writers put out. The readers take older ones as well, and for dates
// and comments also version 2, which has the same lines as version 1.
constexpr int kDateiVersion = 2;
constexpr int kInfoVersion = 3;
constexpr int kDatumVersion = 1;
// The first line of an address that tells that its version follows.
constexpr int kVersionFolgt = 3;
constexpr int kHolzVersion = 2;
constexpr int kKommentarVersion = 1;

// Typed as char: where char is signed, the byte 0xFF in a line is -1 and would not equal the int
// 255.
constexpr char kLineFeedErsatz = '\xFF';
constexpr char kReturnErsatz = '\xFE';

[[noreturn]] void Beschaedigt()
{
    throw CTransferFileError(CTransferFileError::cannotRead);
}

void PruefeVersion(int nVersion, int nErste, int nLetzte)
{
    if (nVersion < nErste || nVersion > nLetzte)
        Beschaedigt();
}

// Where atoi and atof start reading: after the white space of the C locale and a plus sign that
// a digit or point follows.
std::string_view ZahlAnfang(std::string_view text)
{
    const std::size_t nAnfang = text.find_first_not_of(" \t\n\v\f\r");
    if (nAnfang == std::string_view::npos)
        return {};
    text.remove_prefix(nAnfang);
    // from_chars takes a minus but no plus, so "+5" would be read as 0 without this step. "+-5"
    // keeps its plus and gives 0, as atoi does.
    if (text.size() > 1 && text[0] == '+' && (text[1] == '.' || (text[1] >= '0' && text[1] <= '9')))
        text.remove_prefix(1);
    return text;
}

// Four decimals, as the list shows lengths, half a unit away from zero: a negative value, which a
// damaged file may hold, then reads back the same however often it is written and read.
double AufVierStellen(double dWert)
{
    // Working on the absolute value lets trunc treat both signs alike: 1.23456 becomes 12346.1,
    // then 12346, then 1.2346, and -1.23456 becomes -1.2346.
    const double dBetrag = std::trunc(std::fabs(dWert) * 10000.0 + 0.5) / 10000.0;
    return dWert < 0.0 ? -dBetrag : dBetrag;
}
} // namespace

CTransferFile::CTransferFile(const CString& strPfad, bool bFehlerWerfen) : m_bSchreiben(false)
{
    // Binary mode, since text mode on Windows would change line ends and take a byte 0x1A for the
    // end of the file.
    m_pFile = std::fopen(AfxResolvePath(strPfad), "rb");
    if (!m_pFile && bFehlerWerfen)
        throw CTransferFileError(CTransferFileError::cannotOpen);
}

CTransferFile::CTransferFile(const CString& strPfad, CTransferSchreiber schreiber, bool bFehlerWerfen)
    : m_bSchreiben(true),
      m_nTextGrenze(schreiber == CTransferSchreiber::kHauptprogramm ? static_cast<int>(kZeilenGrenze)
                                                                    : static_cast<int>(kZeilenGrenze) - 1)
{
    // Binary mode here too: WriteString adds CR LF itself, and text mode on Windows would put a
    // second CR before the LF.
    m_pFile = std::fopen(AfxResolvePath(strPfad), "wb");
    if (!m_pFile && bFehlerWerfen)
        throw CTransferFileError(CTransferFileError::cannotOpen);
}

CTransferFile::~CTransferFile()
{
    // Still open here only when Close was not called, as when an exception ends the writing early.
    if (m_pFile)
        std::fclose(m_pFile);
}

bool CTransferFile::HasNextLine()
{
    if (!m_pFile || m_bSchreiben)
        return false;
    // Peeks at one character and puts it back, which the C library guarantees for a single one, so
    // the next ReadString sees the whole line. An empty line counts as a line.
    const int ch = std::getc(m_pFile);
    if (ch == EOF)
        return false;
    std::ungetc(ch, m_pFile);
    return true;
}

CString CTransferFile::ReadString()
{
    if (!m_pFile || m_bSchreiben)
        Beschaedigt();
    m_Zeile.clear();
    int ch = 0;
    while ((ch = std::getc(m_pFile)) != EOF && ch != '\n')
    {
        // One more than a line may hold: the carriage return of its line end.
        if (m_Zeile.size() > kZeilenGrenze)
            Beschaedigt();
        m_Zeile += static_cast<char>(ch);
    }
    // A last line without its LF is still returned, and the flag tells the caller. The end of the
    // file with no character before it means that the expected line is missing, while an LF alone
    // is a valid empty text.
    m_bAmEnde = ch == EOF;
    if (m_bAmEnde && (std::ferror(m_pFile) || m_Zeile.empty()))
        Beschaedigt();
    if (!m_Zeile.empty() && m_Zeile.back() == '\r')
        m_Zeile.pop_back();
    // The loop lets 4095 characters in, so this second test decides: 4094 and a CR pass, 4095
    // without a CR do not.
    if (m_Zeile.size() > kZeilenGrenze)
        Beschaedigt();
    // Has to follow the removal of the CR: in a line ended by LF alone, a text ending in 0xFE
    // would otherwise lose its own carriage return.
    for (char& c : m_Zeile)
        if (c == kLineFeedErsatz)
            c = '\n';
        else if (c == kReturnErsatz)
            c = '\r';
    return CString(m_Zeile.data(), static_cast<int>(m_Zeile.size()));
}

int CTransferFile::ReadInt()
{
    const CString strZeile = ReadString();
    const std::string_view text = ZahlAnfang(std::string_view(strZeile.GetString(), strZeile.GetLength()));
    int nWert = 0;
    // Reading stops at the first character that does not fit, so "12abc" gives 12 and "2.75" gives
    // 2. A line without a number, even an empty one, leaves 0; a number beyond int is refused.
    if (std::from_chars(text.data(), text.data() + text.size(), nWert).ec == std::errc::result_out_of_range)
        Beschaedigt();
    return nWert;
}

double CTransferFile::ReadDouble()
{
    const CString strZeile = ReadString();
    const std::string_view text = ZahlAnfang(std::string_view(strZeile.GetString(), strZeile.GetLength()));
    double dWert = 0.0;
    // from_chars also understands "inf" and "nan", which only the isfinite test turns away.
    if (std::from_chars(text.data(), text.data() + text.size(), dWert).ec == std::errc::result_out_of_range ||
        !std::isfinite(dWert))
        Beschaedigt();
    return dWert;
}

void CTransferFile::WriteString(const CString& strWert)
{
    if (!m_pFile || !m_bSchreiben)
        throw CTransferFileError(CTransferFileError::cannotWrite);
    // Cutting comes before the line end is added, so a long text cannot lose its CR LF. The
    // replacement below swaps one byte for one and keeps the length within the limit ReadString
    // tests.
    std::string zeile(strWert.GetString(),
                      static_cast<std::size_t>(std::min(strWert.GetLength(), m_nTextGrenze)));
    for (char& c : zeile)
        if (c == '\n')
            c = kLineFeedErsatz;
        else if (c == '\r')
            c = kReturnErsatz;
    zeile += "\r\n";
    // fwrite may only fill the stream's buffer, so a full disk can show as late as Close.
    if (std::fwrite(zeile.data(), 1, zeile.size(), m_pFile) != zeile.size())
        throw CTransferFileError(CTransferFileError::cannotWrite);
}

void CTransferFile::WriteInt(int nWert)
{
    // The longest value, -2147483648, needs 11 characters; no terminator is needed, since the
    // length is passed on.
    char text[16];
    const std::to_chars_result ende = std::to_chars(std::begin(text), std::end(text), nWert);
    WriteString(CString(text, static_cast<int>(ende.ptr - text)));
}

void CTransferFile::WriteDouble(double dWert)
{
    // "%lf" without the locale's decimal separator; a finite double has at most 309 digits before
    // the point.
    char text[320];
    // Sign, 309 digits, point and six decimals make 317 characters at most, so a finite value
    // fits. 1.5 is written as 1.500000.
    const std::to_chars_result ende =
        std::to_chars(std::begin(text), std::end(text), dWert, std::chars_format::fixed, 6);
    WriteString(CString(text, static_cast<int>(ende.ptr - text)));
}

int CTransferFile::ReadInfo(CTransferInfo& info)
{
    // Only a newer file version is refused; the lines that follow depend on the block version
    // alone.
    if (ReadInt() > kDateiVersion)
        Beschaedigt();
    const int nVersion = ReadInt();
    PruefeVersion(nVersion, 1, kInfoVersion);
    // A version 1 block leaves both texts as the caller set them, so a name given beforehand
    // survives.
    if (nVersion >= 2)
    {
        info.m_strName = ReadString();
        info.m_strKurztext = ReadString();
    }
    info.m_strLangtext = ReadString();
    for (CTransferDate& datum : info.m_Daten)
    {
        // Read only to keep the place: the value, written as 1, is not used.
        ReadInt();
        PruefeVersion(ReadInt(), 1, 2);
        datum.m_strText = ReadString();
    }
    return nVersion;
}

void CTransferFile::WriteInfo(const CTransferInfo& info)
{
    WriteInt(kDateiVersion);
    WriteInt(kInfoVersion);
    WriteString(info.m_strName);
    WriteString(info.m_strKurztext);
    WriteString(info.m_strLangtext);
    for (const CTransferDate& datum : info.m_Daten)
    {
        WriteInt(1);
        WriteInt(kDatumVersion);
        WriteString(datum.m_strText);
    }
}

void CTransferFile::ReadAdresse(CTransferAdresse& adresse)
{
    int nVersion = ReadInt();
    // A first line of 3 is never the version itself: 2 alone means version 2, 3 and 4 mean version
    // 4, and version 3 can only come as 3 and 3.
    if (nVersion == kVersionFolgt)
        nVersion = ReadInt();
    PruefeVersion(nVersion, 1, CTransferAdresse::kVersion);
    if (nVersion >= 2)
        for (LONG& nAnzeige : adresse.m_nAnzeige)
            nAnzeige = ReadInt();
    for (CString& text : adresse.m_Texte)
        text = ReadString();
}

void CTransferFile::WriteAdresse(const CTransferAdresse& adresse)
{
    WriteInt(kVersionFolgt);
    WriteInt(CTransferAdresse::kVersion);
    for (const LONG nAnzeige : adresse.m_nAnzeige)
        WriteInt(nAnzeige);
    for (const CString& text : adresse.m_Texte)
        WriteString(text);
}

void CTransferFile::ReadHolz(CTransferHolz& holz)
{
    // From here the order is that of WriteHolz after its kind line. A line added or moved on one
    // side only would shift each later value into the wrong field.
    const int nVersion = ReadInt();
    PruefeVersion(nVersion, 1, kHolzVersion);
    if (nVersion >= 2)
    {
        holz.m_strPositionsNummer = ReadString();
        holz.m_strKommentar = ReadString();
        holz.m_strPositionsListe = ReadString();
    }
    holz.m_strHolzart = ReadString();
    holz.m_strBezeichnung = ReadString();
    // The substitute is stored in the field, so writing the record back puts the timber type out
    // as its description too.
    if (holz.m_strBezeichnung.IsEmpty())
        holz.m_strBezeichnung = holz.m_strHolzart;
    // WriteHolz puts an empty text here; the line must be consumed for the item number to come
    // next.
    ReadString();
    holz.m_strArtikelNummer = ReadString();
    holz.m_strProfilPraefix = ReadString();
    holz.m_strProfil = ReadString();
    holz.m_nStueck = ReadInt();
    holz.m_nPositionsKlasse = ReadInt();
    holz.m_nMaschinenNummer = ReadInt();
    holz.m_dLaenge = AufVierStellen(ReadDouble());
    holz.m_dBreite = AufVierStellen(ReadDouble());
    holz.m_dHoehe = AufVierStellen(ReadDouble());
    holz.m_dHobelLaenge = AufVierStellen(ReadDouble());
    holz.m_nHobelSeiten = ReadInt();
    holz.m_strQualitaetsKlasse = ReadString();
    holz.m_strSchnittKlasse = ReadString();
    holz.m_nZwischensumme = ReadInt();
    holz.m_dZugabe = ReadDouble();
    holz.m_dSchrittweite = ReadDouble();
    holz.m_dGewicht = ReadDouble();
    holz.m_dPreis = ReadDouble();
    // The record's closing line: left unread, it would be taken for the kind of the next record.
    ReadString();
}

void CTransferFile::WriteHolz(const CTransferHolz& holz)
{
    WriteInt(kHolzSatz);
    WriteInt(kHolzVersion);
    WriteString(holz.m_strPositionsNummer);
    WriteString(holz.m_strKommentar);
    WriteString(holz.m_strPositionsListe);
    WriteString(holz.m_strHolzart);
    WriteString(holz.m_strBezeichnung);
    WriteString(CString());
    WriteString(holz.m_strArtikelNummer);
    WriteString(holz.m_strProfilPraefix);
    WriteString(holz.m_strProfil);
    WriteInt(holz.m_nStueck);
    WriteInt(holz.m_nPositionsKlasse);
    WriteInt(holz.m_nMaschinenNummer);
    WriteDouble(holz.m_dLaenge);
    WriteDouble(holz.m_dBreite);
    WriteDouble(holz.m_dHoehe);
    WriteDouble(holz.m_dHobelLaenge);
    WriteInt(holz.m_nHobelSeiten);
    WriteString(holz.m_strQualitaetsKlasse);
    WriteString(holz.m_strSchnittKlasse);
    WriteInt(holz.m_nZwischensumme);
    WriteDouble(holz.m_dZugabe);
    WriteDouble(holz.m_dSchrittweite);
    WriteDouble(holz.m_dGewicht);
    WriteDouble(holz.m_dPreis);
    WriteString(CString());
}

void CTransferFile::ReadKommentar(CTransferKommentar& kommentar)
{
    PruefeVersion(ReadInt(), 1, 2);
    kommentar.m_strText = ReadString();
}

void CTransferFile::WriteKommentar(const CTransferKommentar& kommentar)
{
    WriteInt(kKommentarSatz);
    WriteInt(kKommentarVersion);
    WriteString(kommentar.m_strText);
}

void CTransferFile::Close()
{
    if (!m_pFile)
        return;
    const bool bFehler = std::fclose(m_pFile) != 0;
    // Cleared before the throw, since fclose gives up the stream even when it fails and the
    // destructor would close it again.
    m_pFile = nullptr;
    // A failed close after reading loses no data and is passed over.
    if (bFehler && m_bSchreiben)
        throw CTransferFileError(CTransferFileError::cannotWrite);
}
