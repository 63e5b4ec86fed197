// libxlsxwriter's functions the spreadsheet export calls, opened with the library at the first
// call.
#include "platform/lazy/LazyLibrary.h"

#include <xlsxwriter.h>

// Lists the libxlsxwriter calls that build a workbook, style its cells, write them and save the
// result. XLSX_FUNCTION puts the library's accessor, xlsxwriter(), in front of each entry, so an
// entry gives just the result type, name, parameters and arguments. The last two must agree in
// number and order with each other and with xlsxwriter.h: workbook_new_opt takes a path and
// options as a and b and passes (a, b). In the library's own order of use, a workbook comes first,
// then its sheets and formats, and workbook_close writes the file and frees them all, so no sheet
// or format pointer may be used after it.
NUVRI_LAZY_LIBRARY(xlsxwriter)

#define XLSX_FUNCTION(result, name, parameters, arguments)                                          \
    NUVRI_LAZY_FUNCTION(xlsxwriter(), result, name, parameters, arguments)

XLSX_FUNCTION(lxw_workbook*, workbook_new, (const char* a), (a))
XLSX_FUNCTION(lxw_workbook*, workbook_new_opt, (const char* a, lxw_workbook_options* b), (a, b))
XLSX_FUNCTION(lxw_worksheet*, workbook_add_worksheet, (lxw_workbook * a, const char* b), (a, b))
XLSX_FUNCTION(lxw_format*, workbook_add_format, (lxw_workbook * a), (a))
XLSX_FUNCTION(lxw_error, workbook_close, (lxw_workbook * a), (a))
XLSX_FUNCTION(char*, lxw_strerror, (lxw_error a), (a))
XLSX_FUNCTION(void, format_set_align, (lxw_format * a, uint8_t b), (a, b))
XLSX_FUNCTION(void, format_set_bg_color, (lxw_format * a, lxw_color_t b), (a, b))
XLSX_FUNCTION(void, format_set_bold, (lxw_format * a), (a))
XLSX_FUNCTION(void, format_set_border, (lxw_format * a, uint8_t b), (a, b))
XLSX_FUNCTION(void, format_set_num_format, (lxw_format * a, const char* b), (a, b))
XLSX_FUNCTION(void, format_set_pattern, (lxw_format * a, uint8_t b), (a, b))
XLSX_FUNCTION(void, format_set_text_wrap, (lxw_format * a), (a))
XLSX_FUNCTION(void, worksheet_freeze_panes, (lxw_worksheet * a, lxw_row_t b, lxw_col_t c), (a, b, c))
XLSX_FUNCTION(lxw_error, worksheet_set_column,
              (lxw_worksheet * a, lxw_col_t b, lxw_col_t c, double d, lxw_format* e), (a, b, c, d, e))
XLSX_FUNCTION(lxw_error, worksheet_write_blank, (lxw_worksheet * a, lxw_row_t b, lxw_col_t c, lxw_format* d),
              (a, b, c, d))
XLSX_FUNCTION(lxw_error, worksheet_write_datetime,
              (lxw_worksheet * a, lxw_row_t b, lxw_col_t c, lxw_datetime* d, lxw_format* e), (a, b, c, d, e))
XLSX_FUNCTION(lxw_error, worksheet_write_number,
              (lxw_worksheet * a, lxw_row_t b, lxw_col_t c, double d, lxw_format* e), (a, b, c, d, e))
XLSX_FUNCTION(lxw_error, worksheet_write_string,
              (lxw_worksheet * a, lxw_row_t b, lxw_col_t c, const char* d, lxw_format* e), (a, b, c, d, e))
