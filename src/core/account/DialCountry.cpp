/*
 * Unpacks a built-in table of regions and dialling codes, sorts it by localised name, and uses it
 * to complete phone numbers typed without a country code. all() keeps one sorted copy for the
 * whole run; macRegion and the national branch of e164 look regions up in it, so the first of
 * these calls pays for building it. sorted() builds a fresh list each time.
 */
#include "core/account/DialCountry.h"

#include "core/setup/RegionNames.h"

#include <QLocale>
#include <QStringList>

namespace nv {

namespace {

// 243 regions and their codes; "XK" is here although it is a user-assigned code.
const char kPacked[] =
    "AF93 AX358 AL355 DZ213 AS1 AD376 AO244 AI1 AG1 AR54 AM374 AW297 AU61 AT43 AZ994 BS1 BH973 BD880 BB1 BY375 "
    "BE32 BZ501 BJ229 BM1 BT975 BO591 BA387 BW267 BR55 IO246 VG1 BN673 BG359 BF226 BI257 KH855 CM237 CA1 CV238 "
    "BQ599 KY1 CF236 TD235 CL56 CN86 CX61 CC61 CO57 KM269 CG242 CD243 CK682 CR506 CI225 HR385 CU53 CW599 CY357 "
    "CZ420 DK45 DJ253 DM1 DO1 EC593 EG20 SV503 GQ240 ER291 EE372 SZ268 ET251 FK500 FO298 FJ679 FI358 FR33 GF594 "
    "PF689 GA241 GM220 GE995 DE49 GH233 GI350 GR30 GL299 GD1 GP590 GU1 GT502 GG44 GN224 GW245 GY592 HT509 HN504 "
    "HK852 HU36 IS354 IN91 ID62 IR98 IQ964 IE353 IM44 IL972 IT39 JM1 JP81 JE44 JO962 KZ7 KE254 KI686 XK383 KW965 "
    "KG996 LA856 LV371 LB961 LS266 LR231 LY218 LI423 LT370 LU352 MO853 MG261 MW265 MY60 MV960 ML223 MT356 MH692 "
    "MQ596 MR222 MU230 YT262 MX52 FM691 MD373 MC377 MN976 ME382 MS1 MA212 MZ258 MM95 NA264 NR674 NP977 NL31 NC687 "
    "NZ64 NI505 NE227 NG234 NU683 NF672 KP850 MK389 MP1 NO47 OM968 PK92 PW680 PS970 PA507 PG675 PY595 PE51 PH63 "
    "PL48 PT351 PR1 QA974 RE262 RO40 RU7 RW250 BL590 SH290 KN1 LC1 MF590 PM508 VC1 WS685 SM378 ST239 SA966 SN221 "
    "RS381 SC248 SL232 SG65 SX1 SK421 SI386 SB677 SO252 ZA27 KR82 SS211 ES34 LK94 SD249 SR597 SJ47 SE46 CH41 SY963 "
    "TW886 TJ992 TZ255 TH66 TL670 TG228 TK690 TO676 TT1 TN216 TR90 TM993 TC1 TV688 UG256 UA380 AE971 GB44 US1 "
    "UY598 UZ998 VI1 VU678 VA39 VE58 VN84 WF681 EH212 YE967 ZM260 ZW263";

QList<DialCountry> unsortedRows()
{
    QList<DialCountry> rows;
    for (const QString& piece : QString::fromLatin1(kPacked).split(u' ', Qt::SkipEmptyParts)) {
        // The first two letters are the region and the rest its code, as "AF93" gives "AF" and
        // "93"; a piece with nothing after the letters is dropped.
        if (piece.size() <= 2)
            continue;
        rows.append({piece.left(2), piece.mid(2)});
    }
    return rows;
}

} // namespace

QList<DialCountry> DialCountry::sorted(const QString& locale)
{
    const QList<DialCountry> rows = unsortedRows();
    QStringList names;
    // names must stay parallel to rows, because the order that comes back is used as indexes into
    // rows.
    for (const DialCountry& row : rows)
        names << RegionNames::name(row.region, locale);
    QList<DialCountry> out;
    for (const qsizetype i : RegionNames::order(names, locale, false))
        out.append(rows[i]);
    return out;
}

const QList<DialCountry>& DialCountry::all()
{
    // Initialised on the first call only, so a later change of the default locale does not sort it
    // again.
    static const QList<DialCountry> rows = sorted(QLocale().bcp47Name());
    return rows;
}

QString DialCountry::macRegion()
{
    const QLocale locale;
    return macRegion(locale.territory() == QLocale::AnyTerritory ? QString()
                                                                 : QLocale::territoryToCode(locale.territory()));
}

// The comparison is exact, so an empty or lower-case region also ends at "IN".
QString DialCountry::macRegion(const QString& localeRegion)
{
    for (const DialCountry& row : all()) {
        if (row.region == localeRegion)
            return row.region;
    }
    return QStringLiteral("IN");
}

std::optional<QString> DialCountry::e164(const QString& raw, const QString& region)
{
    const QString trimmed = raw.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    static const QString allowed = QStringLiteral(" -().+");
    QString digits;
    for (const char32_t c : trimmed.toUcs4()) {
        // A letter rejects the whole input instead of being skipped, so "12a34" gives none.
        if (!QChar::isNumber(c) && !(c < 0x80 && allowed.contains(QChar(c))))
            return std::nullopt;
        if (c >= u'0' && c <= u'9')
            digits += QChar(c);
    }
    // An international number brings its own country code, so region is ignored. The "00" prefix
    // is cut here, while "+" was never copied into digits.
    if (trimmed.startsWith(u'+') || trimmed.startsWith(QStringLiteral("00"))) {
        if (trimmed.startsWith(QStringLiteral("00")))
            digits = digits.mid(2);
    } else {
        const DialCountry* row = nullptr;
        for (const DialCountry& r : all()) {
            if (r.region == region) {
                row = &r;
                break;
            }
        }
        if (!row)
            return std::nullopt;
        // Leading zeros are dropped before the country code goes in front: for GB, "020 7946 0123"
        // becomes 2079460123, then 442079460123. Numbers of IT, SM and VA keep theirs.
        if (region != u"IT" && region != u"SM" && region != u"VA") {
            qsizetype zeros = 0;
            while (zeros < digits.size() && digits.at(zeros) == u'0')
                ++zeros;
            digits = digits.mid(zeros);
        }
        digits = row->code + digits;
    }
    // The length is checked with the country code included, and no country code begins with 0.
    if (digits.size() < 8 || digits.size() > 15 || digits.startsWith(u'0'))
        return std::nullopt;
    return u'+' + digits;
}

} // namespace nv
