// The time bookings of CPRAAPON and their hours rows in CPRAAPOD, as the
// booking writers DA002N01, CHK00070, DA002C01 and the deletion CHK00184
// write them: one booking per resource, keyed by resource, start date and
// start time, the work group kept beside it when the booking was made for a
// group. Dates come as day, month, year and are stored year, month, day;
// times as ten digits (hhmmss and four zeros). The hours row carries the
// booking date, the order, operation, activity, shift, quantity and the
// hours worked between start and end, which the cost reports read.
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "pgms/common/date_text.hpp"
#include "pgms/common/writer.hpp"

namespace erp::pgms {

// The values of one booking, as the writer received them.
struct BookingValues {
    ArgView start_date, start_time, order, operation, booking_date, end_date, end_time, subcentre, operator_id,
        activity, quantity, flag, shift;
};

// Days since a fixed origin of a DDMMYYYY date (0 when it is not digits).
inline long booking_day(std::string_view dmy) {
    if (dmy.size() < 8) return 0;
    for (int i = 0; i < 8; ++i)
        if (dmy[i] < '0' || dmy[i] > '9') return 0;
    const int d = std::stoi(std::string(dmy_day(dmy)));
    const int m = std::stoi(std::string(dmy_month(dmy)));
    int y = std::stoi(std::string(dmy_year(dmy)));
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

inline long booking_seconds(std::string_view time) {
    if (time.size() < 6) return 0;
    for (int i = 0; i < 6; ++i)
        if (time[i] < '0' || time[i] > '9') return 0;
    return std::stol(std::string(time_hours(time))) * 3600 + std::stol(std::string(time_minutes(time))) * 60 +
           std::stol(std::string(time_seconds(time)));
}

// The hours from start to end as eight digits, two of them decimals
// (rounded to the hundredth; zero when the end is not after the start,
// 999999.99 at most).
inline std::string booked_hours(const BookingValues& v) {
    const long long seconds =
        (booking_day(v.end_date.str()) - booking_day(v.start_date.str())) * 86400LL +
        booking_seconds(v.end_time.str()) - booking_seconds(v.start_time.str());
    long long hundredths = seconds <= 0 ? 0 : (seconds + 18) / 36;
    if (hundredths > 99999999) hundredths = 99999999;
    char text[9];
    std::snprintf(text, sizeof text, "%08lld", hundredths);
    return text;
}

// The values of a booking after its key (the update's SET list).
inline std::array<Column, 11> booking_values(const BookingValues& v, const std::string& hours) {
    return {{{"AAPON_NUM_OP", digits(v.order)},
             {"AAPON_DATA_TERMINO", date_dmy(v.end_date)},
             {"AAPON_HORA_TERMINO", digits(v.end_time)},
             {"AAPON_NUM_OPERACAO", digits(v.operation)},
             {"AAPON_SUBCENTRO", text(v.subcentre)},
             {"AAPON_MATRICULA", text(v.operator_id)},
             {"AAPON_ATIVIDADE", text(v.activity)},
             {"AAPON_TURNO", digits(v.shift)},
             {"AAPON_QTD_PROD", decimal(v.quantity, 3)},
             {"AAPON_HORAS", decimal(hours, 2)},
             {"AAPON_FLAG", text(v.flag)}}};
}

// The hours row's values after its key.
inline std::array<Column, 6> hours_values(const BookingValues& v, const std::string& hours) {
    return {{{"AAPOD_NUM_OP", digits(v.order)},
             {"AAPOD_OPERACAO", digits(v.operation)},
             {"AAPOD_ATIVIDADE", text(v.activity)},
             {"AAPOD_TURNO", digits(v.shift)},
             {"AAPOD_QTD_APONTADA", decimal(v.quantity, 3)},
             {"AAPOD_QTD_HORAS", decimal(hours, 2)}}};
}

// A new booking of one resource and its hours row.
inline void insert_booking(WriterFrame& f, std::string_view resource, std::string_view group,
                           const BookingValues& v) {
    const std::string hours = booked_hours(v);
    const std::array<Column, 7> key{{{"AAPON_MAQUINA", text(resource)},
                                     {"AAPON_DATA_INICIO", date_dmy(v.start_date)},
                                     {"AAPON_HORA_INICIO", digits(v.start_time)},
                                     {"AAPON_EMPRESA", text(f.company())},
                                     {"AAPON_UNIDADE", text(f.unit())},
                                     {"AAPON_GRUPO_TRAB", text(group)},
                                     {"AAPON_DATA_APON", date_dmy(v.booking_date)}}};
    f.insert("CPRAAPON", join(key, booking_values(v, hours)));
    const std::array<Column, 8> hours_key{{{"AAPOD_MAQUINA", text(resource)},
                                           {"AAPOD_DATA_INICIO", date_dmy(v.start_date)},
                                           {"AAPOD_HORA_INICIO", digits(v.start_time)},
                                           {"AAPOD_DATA_APON", date_dmy(v.booking_date)},
                                           {"AAPOD_DATA_PROJ", text("00000000")},
                                           {"AAPOD_HORA_PROJ", text("0000000000")},
                                           {"AAPOD_DATA_REAL", text("00000000")},
                                           {"AAPOD_HORA_REAL", text("0000000000")}}};
    f.insert("CPRAAPOD", join(hours_key, hours_values(v, hours)));
}

// "AAPON_MAQUINA = 'r'" for a booking by resource, or "AAPON_GRUPO_TRAB =
// 'g'" for one by work group, with its start and the company and unit.
inline void booking_where(db::SqlBuilder& sql, WriterFrame& f, char kind, const ArgView& group,
                          const ArgView& resource, const ArgView& start_date, const ArgView& start_time) {
    if (kind == 'G') {
        sql << "AAPON_GRUPO_TRAB = ";
        sql.text(group.str());
    } else {
        sql << "AAPON_MAQUINA = ";
        sql.text(resource.str());
    }
    sql << " AND AAPON_DATA_INICIO = ";
    sql.date_dmy(start_date.str());
    sql << " AND AAPON_HORA_INICIO = ";
    sql.digits(start_time.str());
    sql << " AND AAPON_EMPRESA = ";
    sql.text(f.company().str());
    sql << " AND AAPON_UNIDADE = ";
    sql.text(f.unit().str());
}

// The hours rows of the bookings booking_where() selects.
inline void hours_where(db::SqlBuilder& sql, WriterFrame& f, char kind, const ArgView& group,
                        const ArgView& resource, const ArgView& start_date, const ArgView& start_time) {
    sql << "AAPOD_DATA_INICIO = ";
    sql.date_dmy(start_date.str());
    sql << " AND AAPOD_HORA_INICIO = ";
    sql.digits(start_time.str());
    sql << " AND AAPOD_MAQUINA IN (SELECT AAPON_MAQUINA FROM CPRAAPON WHERE ";
    booking_where(sql, f, kind, group, resource, start_date, start_time);
    sql << ")";
}

}  // namespace erp::pgms
