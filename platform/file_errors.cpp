/*
 * Turns the error of a file operation, a system errno or one of the program's own causes, into one
 * sentence for a message. The result overload starts from that sentence and, after a failed save
 * in place, adds a line telling whether the file had started unfinished and which copy holds its
 * old content.
 */
#include "platform/file_errors.h"

#include <cerrno>
#include <string>

#include "platform/files.h"

// Several errno values that mean the same to the user share one sentence; a switch allows each
// value in one case only, so listing a value twice fails to compile.
Text FileErrorText(int error) {
  switch (error) {
    // Success gives empty text, so nothing is shown for it.
    case 0: return Text();
    case EACCES:
    case EPERM: return "没有权限：文件或文件夹是只读的，或者属于其他用户。";
    case EROFS: return "磁盘是只读的，不能写入。";
    case ENOSPC:
    case EDQUOT: return "磁盘空间不足。";
    case ENOENT:
    case ENOTDIR: return "文件或它所在的文件夹不存在。";
    case ENAMETOOLONG: return "文件名太长。";
    case EFBIG:
    case EOVERFLOW: return "文件太大，超过了系统允许的大小。";
    case EISDIR: return "这个名字是一个文件夹，不是文件。";
    case kErrorNotAFile:
    case ENXIO:
    case ENODEV: return "这个名字是设备、管道之类的特殊文件，不是普通文件。";
    case kErrorNoReadPermission: return "没有权限读取这个文件。";
    case ELOOP: return "符号链接太多，或者链接绕成了一个圈。";
    case kErrorForeignLink: return "这是其他用户在公用文件夹里建立的符号链接，为了安全，不通过它写入。";
    case kErrorForeignFile: return "这个文件是其他用户放在公用文件夹里的，为了安全，不写入它。";
    case kErrorNameTaken:
      return "选定这个名字以后，有人在这个名字上放了一个文件或链接；为了安全，不写入它，也不替换它。请换一个名字保存。";
    case kErrorSecondNameInSharedFolder:
      return "这个文件有几个名字（硬链接），又在其他用户也能写入的文件夹里，只能用新文件替换它；但是新文件不能属于它原来的组，为了安全，不写入它。";
    case kErrorBeingSaved:
      return "另一个窗口或程序正在使用这个文件（读取或者保存它）；为了不弄坏它，这次没有写入它。请稍后再保存。";
    case kErrorUnfinishedFile: return "保存这个文件时被中断了，它没有写完。";
    case kErrorSaveHoldsFile: return "另一个窗口或程序正在保存它，现在还没有写完。请过一会儿再打开它。";
    case kErrorWrittenMeanwhile:
      return "保存的同时，另一个窗口或程序也通过这个文件的另一个名字或者另一台计算机改写了它（这里的文件系统不能让两次保存互相等待），文件里现在不是这次保存的内容，所以这次没有保存好。";
    case kErrorNotReadBack:
      return "文件已经写入了，但是写完以后没能把它读回来检查（读取时出错），不能确定文件里是这次保存的内容，所以这次不算保存好。";
    case EEXIST:
    case ENOTEMPTY: return "这个名字已经被占用了。";
    case kErrorRefusedByCheck: return "文件的内容不对。";
    case kErrorNotOwnFolder: return "本程序的文件夹属于其他用户、其他用户也能修改，或者是其他用户的符号链接，为了安全，不使用它。";
    case kErrorOthersMayChangePath: return "文件或它上面的文件夹属于其他用户，或者其他用户也能修改，为了安全，不打开它。";
    case kErrorNoCopyBeside: return "这个文件属于其他用户或者有几个名字，只能在原处改写；改写前要先在它旁边存一份副本，但是无法建立副本（没有权限写入它所在的文件夹，或者没有权限读取它）。";
    case EIO:
    case EUCLEAN:
    case EBADMSG: return "读写磁盘时出错（输入输出错误）。";
    case ENOMEM: return "内存不足。";
    case EMFILE:
    case ENFILE: return "同时打开的文件太多。";
    case ETXTBSY: return "这个文件是一个正在运行的程序，不能写入。";
    case EAGAIN: return "文件正被其他程序占用，请稍后再试。";
    case EBUSY: return "文件或它所在的磁盘正在使用中。";
    case EMLINK: return "这个文件或文件夹的链接数已经达到上限。";
    case ESTALE: return "网络文件系统上的这个文件已经失效（可能被其他计算机删除或替换了），请重新选择文件。";
    case ENOTCONN:
    case ECONNABORTED:
    case ECONNRESET:
    case ECONNREFUSED:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ENOLINK:
    case EREMOTEIO:
    case ECOMM: return "与存放文件的网络或设备的连接断开了。";
    case EINVAL:
    case EOPNOTSUPP:
    case ENOSYS: return "文件所在的文件系统不支持这个操作。";
    case EINTR: return "操作被打断了，请再试一次。";
    case EXDEV: return "这个操作不能跨越不同的磁盘或挂载点。";
    case E2BIG:
    case ERANGE: return "文件的访问控制列表（ACL）太大，无法保存。";
    // Any value no case names, the system's or not, is given as a decimal number: 9999 ends the
    // sentence with 9999.
    default: return "读写文件时出错（系统错误代码 " + std::to_string(error) + "）。";
  }
}

Text FileErrorText(const FileResult& result) {
  Text text = FileErrorText(result.error);
  // Not done, though the file was written whole: the copy holds what it held before.
  const bool notChecked = result.error == kErrorWrittenMeanwhile || result.error == kErrorNotReadBack;
  // One tail at most, tried in this order: a read-back failure on a file that started unfinished,
  // with or without the cut save's copy; a read-back failure with a copy; any other failure with a
  // copy, which means the file was left damaged. No copy and no read-back failure adds nothing.
  if (notChecked && result.startedUnfinished && !result.keptCopy.empty())
    text += "\r\n这次保存前，这个文件就没有写完（以前在原处保存它时被中断了）；那次保存前的全部内容在这个副本里：\r\n" +
            PathForDisplay(result.keptCopy);
  else if (notChecked && result.startedUnfinished)
    text += "\r\n这次保存前，这个文件就没有写完（以前在原处保存它时被中断了），它旁边也没有那次保存留下的副本。";
  else if (notChecked && !result.keptCopy.empty())
    text += "\r\n它这次保存前的全部内容在这个副本里：\r\n" + PathForDisplay(result.keptCopy);
  else if (!result.keptCopy.empty())
    text += "\r\n文件只写入了一部分，原来的内容也没能放回去，现在已经损坏。它原来的全部内容在这个副本里：\r\n" +
            PathForDisplay(result.keptCopy);
  return text;
}
