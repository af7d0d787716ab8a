#!/usr/bin/perl
# In a unity build the files of a batch share one translation unit, so every source file keeps
# its own helpers where no other file's can merge with them: each anonymous namespace stands
# directly inside the namespace named after the file (its name in snake case, or its folder's and
# its name for a file whose name cannot name a namespace, `app_main`), never inside `marovin`,
# another file's namespace or one made up for the purpose; nothing is `static` outside the file's
# own namespace, save the few functions that call Q_INIT_RESOURCE (which may not stand inside a
# namespace); no function that begins `inline`, `constexpr`, `consteval` or `template` (an
# attribute before it or not), and no abbreviated template (a parameter of type `auto`), stands
# outside it, unless its name is qualified (a member, or a function a header declares): the
# compiler asks no declaration of such a function, and in a batch another file's overload of its
# name can take its calls; no `struct`, `class` or `union` is defined outside it, since the member
# functions written in its body are inline and two files' types of one name become one; no
# `inline` variable (a lambda kept in one, say, whatever words stand before `inline`) and no
# variable template (const or not) stands outside it, for the same reason; and no
# `using` stands at namespace scope outside the file's own namespace, where it would carry its
# names into the next files of the batch. A plain helper with external linkage in a shared namespace is the compiler's to find
# (-Wmissing-declarations). The check follows the namespaces by their closing comments
# (`} // namespace name`), so a namespace closed without one (or on the line that opens it) fails
# rather than leaving the check to take what follows for the inside of it; the format writes no
# comment for a namespace one line long, where it is written by hand. A folder below the source
# folder with a map of its own (docs/ARCHITECTURE.md) is a tree of its own and is left out.
# Usage: own-namespaces_test.pl SOURCE-FOLDER
use strict;
use warnings;

my $top = shift or die "usage: $0 SOURCE-FOLDER\n";
my @files;
sub walk {
    my $dir = shift;
    opendir(my $dh, $dir) or return;
    for my $entry (sort readdir $dh) {
        next if $entry =~ /^\./ || $entry =~ /^build/ || $entry eq 'node_modules';
        my $path = "$dir/$entry";
        if (-d $path) { walk($path) unless $path ne $top && -f "$path/docs/ARCHITECTURE.md"; }
        elsif ($entry =~ /\.cpp$/) { push @files, $path; }
    }
    closedir $dh;
}
walk($top);

# A name as the rule compares it: case and underscores aside, `CCC_worksheet` is `ccc_worksheet`.
sub plain { (my $name = lc shift) =~ s/_//g; return $name; }
sub min { return $_[0] < $_[1] ? $_[0] : $_[1]; }

# A declaration's text without the attributes and template headers before it.
sub without_head {
    my $text = shift;
    $text =~ s/^\s*(?:\[\[.*?\]\]\s*)+//s;
    while ($text =~ s/^\s*template\s*(?=<)//) {
        my $depth = 0;
        while ($text =~ s/^([^<>]*)([<>])//) {
            $depth += $2 eq '<' ? 1 : -1;
            last if $depth == 0;
        }
    }
    return $text;
}

# The name of the function a declaration beginning `text` declares, or nothing for a variable, a
# type or an explicit instantiation: what stands before its parameter list, its template header
# and the template arguments of its return type aside. In list context, the text after the
# opening bracket of its parameter list comes second.
sub function_name {
    my $text = without_head(shift);
    # An operator's symbol would read as a bracket or an initialiser: it stands aside as a word.
    my $symbol = $text =~ s/\boperator\s*(\(\)|[^\w\s(]+)/operator_/ ? $1 : '';
    my ($depth, $head) = (0, '');
    for my $c (split //, $text) {
        $depth += $c eq '<' ? 1 : $c eq '>' ? -1 : 0;
        if ($depth == 0 && $c =~ /[(=;{]/) {
            return undef if $c ne '(';
            my ($name) = $head =~ /((?:\w+::)*~?\w+)\s*$/;
            return undef if !defined $name || $name =~ /::/;
            $name = "operator$symbol" if $name eq 'operator_';
            return wantarray ? ($name, substr($text, length($head) + 1)) : $name;
        }
        $head .= $c;
    }
    return undef;
}

# Whether a parameter list (the text after its opening bracket) has a parameter of type `auto`,
# which makes the function a template: brackets inside it (a lambda's own parameters, a default
# argument) are not its parameters.
sub takes_auto {
    my ($depth, $own) = (1, '');
    for my $c (split //, shift) {
        $depth += $c =~ /[(\[{<]/ ? 1 : $c =~ /[)\]}>]/ ? -1 : 0;
        last if $depth == 0;
        $own .= $depth == 1 ? $c : ' ';
    }
    return $own =~ /\bauto\b/;
}

# The name of the variable a declaration beginning `text` defines (with an initialiser), or
# nothing for a function, a type, an alias, a qualified name (a member a header declares) or an
# explicit instantiation; in list context, whether `inline` stands among the words before its
# name comes second.
sub variable_name {
    my $text = without_head(shift);
    return undef if $text =~ /^\s*(?:struct|class|union|enum|using|namespace|concept|friend|typedef|template)\b/;
    my ($depth, $head) = (0, '');
    for my $c (split //, $text) {
        $depth += $c eq '<' ? 1 : $c eq '>' ? -1 : 0;
        if ($depth == 0 && $c =~ /[(=;{]/) {
            return undef if $c !~ /[={]/;
            my ($name) = $head =~ /((?:\w+::)*\w+)\s*$/;
            return undef if !defined $name || $name =~ /::/;
            return wantarray ? ($name, $head =~ /\binline\b/ ? 1 : 0) : $name;
        }
        $head .= $c;
    }
    return undef;
}

# The name of the type a definition on the line `text` defines, or nothing for a declaration, a
# qualified name (a class a header declares inside another) or a specialisation.
sub type_name {
    my $text = shift;
    $text =~ s/^\s*template\s*<[^{;]*?>\s*(?=struct|class|union)//;
    return $text =~ /^\s*(?:struct|class|union)\s+(?:\[\[.*?\]\]\s*)?(\w+)\s*(?:final\s*)?(?::(?!:)|\{|$)/
        ? $1 : undef;
}

my @failures;
my $blocks = 0;
for my $file (@files) {
    open(my $in, '<', $file) or die "$file: $!\n";
    my @lines = <$in>;
    close $in;
    (my $where = $file) =~ s/^\Q$top\E\///;
    my ($folder, $base) = $file =~ m{(?:([^/]+)/)?([^/]+)\.cpp$};
    my %own = (plain($base) => 1);
    $own{plain($folder . $base)} = 1 if defined $folder;
    # The namespaces open at each line, innermost last, each with the line that opens it; ''
    # names an anonymous one.
    my @open;
    my $unclosed = sub {
        for my $left (@_) {
            my ($name, $at) = @$left;
            push @failures, $name eq ''
                ? "$where:$at: an anonymous namespace has no `} // namespace` line: the check"
                  . " cannot tell what stands in it"
                : "$where:$at: namespace $name has no `} // namespace $name` line: the check"
                  . " cannot tell what stands in it";
        }
    };
    for my $i (0 .. $#lines) {
        my $line = $lines[$i];
        my ($named) = grep { $_ ne '' } reverse map { $_->[0] } @open;
        my $inside = defined $named ? $named : 'the global namespace';
        my $owns = defined $named && $own{plain($named)};
        my $anonymous = grep { $_->[0] eq '' } @open;
        # An attribute before a declaration changes nothing of where it stands.
        (my $code = $line) =~ s/^(?:\[\[.*?\]\]\s*)+//;
        if ($line =~ /^namespace \{/) {
            $blocks++;
            push @failures, sprintf("%s:%d: an anonymous namespace in %s, not the file's own",
                                    $where, $i + 1, $inside)
                unless $owns && $open[-1][0] ne '';
            push @open, ['', $i + 1];
        } elsif ($line =~ /^namespace ([\w:]+) \{/) {
            push @open, map { [$_, $i + 1] } split(/::/, $1);
        } elsif ($line =~ /^} \/\/ namespace(?: ([\w:]+))?\s*$/) {
            # The comment names the namespace the line closes: one the check saw open and not
            # close in between has closed without its comment, or on the line that opened it.
            my @closed = defined $1 ? split(/::/, $1) : ('');
            my ($at) = grep {
                my $k = $_;
                !grep { $open[$k + $_][0] ne $closed[$_] } 0 .. $#closed
            } reverse 0 .. @open - @closed;
            if (defined $at) {
                $unclosed->(splice(@open, $at + @closed));
                splice(@open, $at);
            } else {
                (my $what = $line) =~ s/\s+$//;
                push @failures, "$where:" . ($i + 1) . ": `$what` closes no open namespace";
            }
        } elsif ($code =~ /^static\b/ && !$owns && !$anonymous
                 && join('', @lines[$i .. min($i + 3, $#lines)]) !~ /Q_INIT_RESOURCE/) {
            push @failures, "$where:" . ($i + 1) . ": a static declaration in $inside, not the"
                . " file's own namespace";
        } elsif ($code =~ /^(?:template\s*<.*>\s*)?(?:struct|class|union)\b/ && !$owns
                 && !$anonymous) {
            my $name = type_name($code);
            push @failures, "$where:" . ($i + 1) . ": type $name defined in $inside, not the file's"
                . " own namespace, where another file's type of the same name becomes this one"
                if defined $name;
        } elsif ($code =~ /^(inline|constexpr|consteval|template)\b/ && !$owns && !$anonymous) {
            # The compiler asks no declaration of these, and in a batch another file's overload
            # of the same name takes this file's calls, or this one takes the other's.
            my $kind = $1;
            my $text = join('', @lines[$i .. min($i + 5, $#lines)]);
            my $name = function_name($text);
            my ($variable, $inline) = variable_name($text);
            if (defined $name) {
                push @failures, "$where:" . ($i + 1) . ": $kind function $name in $inside, not"
                    . " the file's own namespace, where another file's overload can take its calls";
            } elsif (defined $variable && ($kind eq 'template' || $inline)) {
                # One definition for the whole program, whatever words stand before `inline`: a
                # variable template has external linkage even when it is const, so another
                # file's variable of the name is this one, as an inline variable's is.
                push @failures, "$where:" . ($i + 1) . ": "
                    . ($kind eq 'template' ? 'variable template' : 'inline variable')
                    . " $variable in $inside, not the file's own namespace, where another file's"
                    . " variable of the name is this one";
            }
        } elsif ($code =~ /^(?:\w|::)/ && !$owns && !$anonymous
                 && $code !~ /^(?:using|namespace|extern|typedef|enum|friend|return)\b/) {
            # A parameter of type `auto` makes a template of a function that says nothing of it.
            my ($name, $rest) = function_name(join('', @lines[$i .. min($i + 5, $#lines)]));
            push @failures, "$where:" . ($i + 1) . ": abbreviated template function $name in"
                . " $inside, not the file's own namespace, where another file's overload can take"
                . " its calls"
                if defined $name && takes_auto($rest);
        } elsif ($line =~ /^using\b/ && !$owns && !$anonymous) {
            (my $what = $line) =~ s/\s+$//;
            push @failures, "$where:" . ($i + 1) . ": `$what` in $inside reaches the rest of"
                . " the batch";
        }
    }
    $unclosed->(@open);
}

printf "checked %d source files, %d anonymous namespaces\n", scalar(@files), $blocks;
print "FAILED: $_\n" for @failures;
exit(@failures ? 1 : 0);
