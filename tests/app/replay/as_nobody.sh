# Sourced by the shell tests that need a user whom permissions hold back, after they set
# $work and $replay: as root, "${as_user[@]}" runs a command as nobody and $replay becomes a
# copy in $work that nobody may run; otherwise as_user is empty and the test's own user is
# held back already.
as_user=()
if [ "$(id -u)" = 0 ]; then
    chmod 755 "$work"
    cp "$replay" "$work/replay"
    replay="$work/replay"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

# False where root cannot become nobody (setpriv missing or refused).
can_hold_back() { [ "$(id -u)" != 0 ] || "${as_user[@]}" true 2>/dev/null; }
