@echo off
rem Starts Word Finder on the lists of every part of speech, in the all folder beside it.
start "" /d "%~dp0all" "%~dp0wordfinder.exe"
