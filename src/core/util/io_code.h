#pragma once

// The I/O result codes the file messages are keyed on, in the classic numbering of runtime I/O
// errors ("Diskette/Platte voll" belongs to 101, ...). errno values are mapped onto them.
namespace rg4 {

inline constexpr int IoOk = 0;
inline constexpr int IoFileNotFound = 2;
inline constexpr int IoPathNotFound = 3;
inline constexpr int IoTooManyFiles = 4;
inline constexpr int IoAccessDenied = 5;
inline constexpr int IoReadError = 100;
inline constexpr int IoWriteError = 101;  // the disk is full or the device failed
inline constexpr int IoNotOpen = 103;
inline constexpr int IoBadNumber = 106;
inline constexpr int IoWriteProtected = 150;
inline constexpr int IoNotReady = 152;
// A symbolic link at an output name belongs to another user and was not followed.
inline constexpr int IoForeignLink = 160;

// The code for a failed system call's errno; an EIO counts as a read or a write error depending
// on the call. Other errno values are passed on unchanged unless they would collide with one of
// the codes above.
int IoCodeFromErrno(int err, bool writing = false);

}  // namespace rg4
