// libarchive's functions the archive layer and the packing tools call, opened with the library
// at the first call.
#include "platform/lazy/LazyLibrary.h"

#include <archive.h>
#include <archive_entry.h>

// Defines C functions with libarchive's own names and signatures that pass each call on to the
// real library. The first call of a function looks its address up through the libarchive() getter
// and keeps it in a static local of that function, so later calls go straight through the pointer.
// All of them share the one library object behind the getter, and whichever is called first opens
// it. Arguments, results and error codes pass through unchanged, so callers handle them as
// libarchive documents them. Only a library or function that can't be found is dealt with here: it
// ends the program at that call.
NUVRI_LAZY_LIBRARY(libarchive)

#define ARCHIVE_FUNCTION(result, name, parameters, arguments)                                       \
    NUVRI_LAZY_FUNCTION(libarchive(), result, name, parameters, arguments)

using entry = struct archive_entry;

// Expands to an extern "C" archive_error_string whose body fetches the real function once and then
// runs return real(a). The first parenthesised list becomes the signature and the second the call,
// so both must name the same parameters in the same order. The signature must also agree with the
// one in archive.h or archive_entry.h: a different one conflicts with that declaration and doesn't
// compile. The name is looked up as text as well, so one the installed library lacks shows only
// when it is first called. Void functions fit the same form, since C++ lets them return a void
// call.
ARCHIVE_FUNCTION(const char*, archive_error_string, (struct archive * a), (a))

// Reading
ARCHIVE_FUNCTION(struct archive*, archive_read_new, (void), ())
ARCHIVE_FUNCTION(int, archive_read_free, (struct archive * a), (a))
ARCHIVE_FUNCTION(int, archive_read_support_filter_all, (struct archive * a), (a))
ARCHIVE_FUNCTION(int, archive_read_support_format_all, (struct archive * a), (a))
ARCHIVE_FUNCTION(int, archive_read_support_format_zip, (struct archive * a), (a))
ARCHIVE_FUNCTION(int, archive_read_support_format_rar, (struct archive * a), (a))
ARCHIVE_FUNCTION(int, archive_read_support_format_rar5, (struct archive * a), (a))
ARCHIVE_FUNCTION(int, archive_read_add_passphrase, (struct archive * a, const char* b), (a, b))
ARCHIVE_FUNCTION(int, archive_read_open_filename, (struct archive * a, const char* b, size_t c), (a, b, c))
ARCHIVE_FUNCTION(int, archive_read_next_header, (struct archive * a, entry** b), (a, b))
ARCHIVE_FUNCTION(la_ssize_t, archive_read_data, (struct archive * a, void* b, size_t c), (a, b, c))
ARCHIVE_FUNCTION(int, archive_read_data_block, (struct archive * a, const void** b, size_t* c, la_int64_t* d),
                 (a, b, c, d))
ARCHIVE_FUNCTION(int, archive_read_extract2, (struct archive * a, entry* b, struct archive* c), (a, b, c))

// Writing, to a file or to disk
ARCHIVE_FUNCTION(struct archive*, archive_write_new, (void), ())
ARCHIVE_FUNCTION(struct archive*, archive_write_disk_new, (void), ())
ARCHIVE_FUNCTION(int, archive_write_disk_set_options, (struct archive * a, int b), (a, b))
ARCHIVE_FUNCTION(int, archive_write_set_format_zip, (struct archive * a), (a))
ARCHIVE_FUNCTION(int, archive_write_set_format_7zip, (struct archive * a), (a))
ARCHIVE_FUNCTION(int, archive_write_set_options, (struct archive * a, const char* b), (a, b))
ARCHIVE_FUNCTION(int, archive_write_set_passphrase, (struct archive * a, const char* b), (a, b))
ARCHIVE_FUNCTION(int, archive_write_open_filename, (struct archive * a, const char* b), (a, b))
ARCHIVE_FUNCTION(int, archive_write_open_fd, (struct archive * a, int b), (a, b))
ARCHIVE_FUNCTION(int, archive_write_header, (struct archive * a, entry* b), (a, b))
ARCHIVE_FUNCTION(la_ssize_t, archive_write_data, (struct archive * a, const void* b, size_t c), (a, b, c))
ARCHIVE_FUNCTION(int, archive_write_finish_entry, (struct archive * a), (a))
ARCHIVE_FUNCTION(int, archive_write_close, (struct archive * a), (a))
ARCHIVE_FUNCTION(int, archive_write_free, (struct archive * a), (a))

// Entries
ARCHIVE_FUNCTION(entry*, archive_entry_new, (void), ())
ARCHIVE_FUNCTION(void, archive_entry_free, (entry * a), (a))
ARCHIVE_FUNCTION(const char*, archive_entry_pathname, (entry * a), (a))
ARCHIVE_FUNCTION(const char*, archive_entry_pathname_utf8, (entry * a), (a))
ARCHIVE_FUNCTION(const char*, archive_entry_hardlink, (entry * a), (a))
ARCHIVE_FUNCTION(const char*, archive_entry_symlink, (entry * a), (a))
ARCHIVE_FUNCTION(__LA_MODE_T, archive_entry_filetype, (entry * a), (a))
ARCHIVE_FUNCTION(__LA_MODE_T, archive_entry_perm, (entry * a), (a))
ARCHIVE_FUNCTION(la_int64_t, archive_entry_size, (entry * a), (a))
ARCHIVE_FUNCTION(int, archive_entry_size_is_set, (entry * a), (a))
ARCHIVE_FUNCTION(void, archive_entry_set_pathname, (entry * a, const char* b), (a, b))
ARCHIVE_FUNCTION(void, archive_entry_set_pathname_utf8, (entry * a, const char* b), (a, b))
ARCHIVE_FUNCTION(void, archive_entry_set_symlink, (entry * a, const char* b), (a, b))
ARCHIVE_FUNCTION(void, archive_entry_set_filetype, (entry * a, unsigned int b), (a, b))
ARCHIVE_FUNCTION(void, archive_entry_set_perm, (entry * a, __LA_MODE_T b), (a, b))
ARCHIVE_FUNCTION(void, archive_entry_set_size, (entry * a, la_int64_t b), (a, b))
ARCHIVE_FUNCTION(void, archive_entry_set_mtime, (entry * a, time_t b, long c), (a, b, c))
